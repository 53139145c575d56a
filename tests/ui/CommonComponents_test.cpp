/*
 * Exercises the small components that sit on buttons and rectangles: clicks repeated by holding,
 * press scaling and tinting, hiding without losing the place, dragging, and the sprite, sorting
 * and resize helpers. The hold tests play timed touches through an event system with a
 * PointerScript; the other pointer tests call the handlers directly with a hand-made event. Where
 * a component finishes its setup in its first frame, the test steps a frame before checking it.
 * Colours and scales are mostly read straight after a handler returns, since those effects apply
 * at once.
 */
#include "engine/ui/UiFixture.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventSystem.h"
#include "support/PointerScript.h"
#include "ui/ButtonOnHoldAsClick.h"
#include "ui/ButtonUtil.h"
#include "ui/DragUIControl.h"
#include "ui/SetCanvasOverrideSorting.h"
#include "ui/SyncImage.h"
#include "ui/UIBehaviourEventListener.h"
#include "ui/UIButtonDownEffect.h"
#include "ui/UIButtonTweener.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace plyfold;
using testing_support::PointerScript;

namespace {

class CommonComponentsTest : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Scripted touches are delivered through this event system, so it has to exist before a
        // script runs.
        engine::GameObject::Create("events")->AddComponent<engine::UiEventSystem>();
    }
    // Makes a button whose target graphic is an image on the same object, so tests can reach the
    // picture through GetComponent or targetGraphic.
    engine::Button* MakeButton(const std::string& name, glm::vec2 center) {
        auto* r = MakeRect(name, center, {200, 100});
        auto* image = r->gameObject()->AddComponent<engine::Image>();
        auto* button = r->gameObject()->AddComponent<engine::Button>();
        button->set_targetGraphic(image);
        return button;
    }
};

TEST_F(CommonComponentsTest, HoldingRepeatsClicksAtAQuickeningPace) {
    struct Case {
        double hold;
        int extraClicks;
    };
    // The first repeat needs 0.5 s, so 0.4 s gives none, and 1.0 s gives two. At a steady 0.5 s,
    // holding for 1.55 s would give three; the expected five show that the intervals shrink.
    for (Case c : {Case{0.4, 0}, Case{1.0, 2}, Case{1.55, 5}}) {
        auto* button = MakeButton("upgrade", {500, 1000});
        button->gameObject()->AddComponent<ButtonOnHoldAsClick>();
        int clicks = 0;
        button->onClick.Add([&] { ++clicks; });
        PointerScript script(engine());
        script.Press(0.02, 1, {500, 1000}).Release(0.02 + c.hold, 1, {500, 1000}).Run(2);
        EXPECT_EQ(clicks, c.extraClicks + 1) << c.hold << " s (the release adds the button's own click)";
        // The next round puts its button at the same point, so this one must be gone at once or
        // the two would overlap under the touch. Its click handler also refers to a counter that
        // ends with this round.
        engine::World::Current().DestroyImmediate(button->gameObject());
    }
}

TEST_F(CommonComponentsTest, AReleaseResetsThePace) {
    auto* button = MakeButton("upgrade", {500, 1000});
    auto* hold = button->gameObject()->AddComponent<ButtonOnHoldAsClick>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    PointerScript script(engine());
    script.Press(0.02, 1, {500, 1000}).Release(1.6, 1, {500, 1000});
    script.Press(2.0, 1, {500, 1000}).Release(2.45, 1, {500, 1000}).Run(2);
    // The first hold lasts 1.58 s and gives five repeats plus the click of its release. The second
    // lasts 0.45 s and gives only its release click; at the quickened pace it would have repeated
    // too.
    EXPECT_EQ(clicks, 5 + 1 + 1) << "the second press is shorter than 0.5 s";
    EXPECT_FLOAT_EQ(hold->triggerUpgradeInterval, 0.5f);
}

TEST_F(CommonComponentsTest, TweenerGrowsThePressedElementAndRestoresScaleOne) {
    auto* button = MakeButton("grow", {500, 1000});
    // Starting from 0.8 shows that both scales are absolute: the press gives 1.1 rather than 0.8 *
    // 1.1 = 0.88, and the release gives 1 rather than the earlier 0.8.
    button->transform().set_localScale({0.8f, 0.8f, 1});
    auto* tweener = button->gameObject()->AddComponent<UIButtonTweener>();
    Frame();
    ASSERT_TRUE(tweener->enabled());
    engine::PointerEventData e;
    tweener->OnPointerDown(e);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.1f);
    tweener->OnPointerUp(e);
    EXPECT_EQ(button->transform().localScale(), glm::vec3(1));

    // Has no button beside it, so the tweener has turned itself off by the end of the first frame.
    auto* plain = MakeRect("label", {100, 100}, {10, 10})->gameObject()->AddComponent<UIButtonTweener>();
    Frame();
    EXPECT_FALSE(plain->enabled()) << "no interactable control: no press effect";
}

TEST_F(CommonComponentsTest, TweenLayerMovesThePictureAndContentAndCanBeRemoved) {
    auto* button = MakeButton("layered", {500, 1000});
    auto* image = button->GetComponent<engine::Image>();
    image->set_color({1, 0, 0, 1});
    auto* child = MakeRect("content", {0, 0}, {10, 10}, button->gameObject());
    auto* tweener = button->gameObject()->AddComponent<UIButtonTweener>();
    // Puts a new object under the button and makes it the target, so the scaling applies to the
    // layer instead of the button. The button's children move into it, and a copy of the picture
    // takes over the colour while the button's own image turns fully transparent.
    tweener->CreateTweenLayer();
    ASSERT_EQ(tweener->target->gameObject()->name(), "ButtonTweenLayer");
    EXPECT_EQ(child->transform().parent(), tweener->target);
    EXPECT_EQ(image->color(), (engine::Color{0, 0, 0, 0}));
    auto* copy = tweener->target->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(copy->color(), (engine::Color{1, 0, 0, 1}));
    // The copy lies over the button's own image, so it must not be a raycast target or it would
    // take the pointer hits itself.
    EXPECT_FALSE(copy->raycastTarget());

    tweener->RemoveTweenLayer();
    EXPECT_EQ(child->transform().parent(), &button->transform());
    // The image comes back opaque white, not in the red it had before the layer was made.
    EXPECT_EQ(image->color(), (engine::Color{1, 1, 1, 1}));
    // Gives the removal of the layer a frame to complete, so the press below would expose a target
    // still pointing at it.
    Frame();
    engine::PointerEventData e;
    tweener->OnPointerDown(e);  // scales the own object, not the destroyed layer
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.1f);
}

TEST_F(CommonComponentsTest, DownEffectReturnsToTheColourAtThePress) {
    auto* button = MakeButton("tint", {500, 1000});
    auto* image = button->GetComponent<engine::Image>();
    auto* colors = button->gameObject()->AddComponent<GraphicColorSwitch>();
    // Entry 1 is the pressed colour. The image is set to red, which is in neither entry, so
    // getting red back proves that the colour was remembered at the press and not taken from entry
    // 0.
    colors->colors = {{0, 0, 1, 1}, {0.5f, 0.5f, 0.5f, 1}};
    auto* effect = button->gameObject()->AddComponent<UIButtonDownEffect>();
    effect->buttonDownSwitch = colors;
    image->set_color({1, 0, 0, 1});
    engine::PointerEventData e;
    effect->OnPointerDown(e);
    EXPECT_EQ(image->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    effect->OnPointerUp(e);
    EXPECT_EQ(image->color(), (engine::Color{1, 0, 0, 1}));
}

TEST_F(CommonComponentsTest, HiddenButtonKeepsItsPlaceButTakesNoClicks) {
    auto* button = MakeButton("hidden", {500, 1000});
    auto* child = MakeRect("icon", {0, 0}, {10, 10}, button->gameObject());
    // The object itself stays active, which is what keeps its place in a layout. The button and
    // its graphic are disabled and the children deactivated instead.
    ButtonUtil::SetButtonActiveWithoutAffectLayout(*button, false);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_FALSE(child->gameObject()->activeSelf());
    EXPECT_FALSE(button->enabled());
    EXPECT_FALSE(button->targetGraphic()->enabled());
    ButtonUtil::SetButtonActiveWithoutAffectLayout(*button, true);
    EXPECT_TRUE(child->gameObject()->activeSelf());
    EXPECT_TRUE(button->enabled());
}

TEST_F(CommonComponentsTest, DragReportsTheControlPlusThePointerMovement) {
    auto* area = MakeRect("area", {500, 1000}, {200, 200});
    auto* areaImage = area->gameObject()->AddComponent<engine::Image>();
    auto* control = MakeRect("control", {100, 100}, {20, 20});
    auto* drag = area->gameObject()->AddComponent<DragUIControl>();
    drag->dragAreaImage = areaImage;
    drag->uiControlTransform = control;
    // Called once the area image and the control are assigned.
    drag->Initialize();
    std::vector<glm::vec2> seen;
    auto sub = drag->onDrag.Subscribe([&](glm::vec2 p) { seen.push_back(p); });

    engine::PointerEventData e;
    e.position = {10, 10};
    drag->OnDrag(e);
    EXPECT_TRUE(seen.empty()) << "no drag before a begin drag";
    drag->OnBeginDrag(e);
    // The area's upper right offset is 300 on both axes during the drag and 0 after the release,
    // as checked further down.
    EXPECT_EQ(area->offsetMax(), glm::vec2(300, 300));
    e.position = {15, 30};
    drag->OnDrag(e);
    ASSERT_EQ(seen.size(), 1u);
    glm::vec3 p = control->transform().position();
    // The pointer went from {10, 10} to {15, 30}, hence +5 and +20. The control's position is read
    // after the drag and is still the base of the sum: the component reports where the control
    // should go and leaves moving it to the subscriber.
    EXPECT_EQ(seen[0], glm::vec2(p.x + 5, p.y + 20));
    drag->OnPointerUp(e);
    EXPECT_EQ(area->offsetMax(), glm::vec2(0, 0));
    EXPECT_FALSE(drag->dragging);
}

TEST_F(CommonComponentsTest, SmallComponentsDoTheirOneThing) {
    auto* inner = MakeRect("inner", {100, 100}, {10, 10});
    auto* nested = inner->gameObject()->AddComponent<engine::Canvas>();
    auto* sorter = inner->gameObject()->AddComponent<SetCanvasOverrideSorting>();
    sorter->targetCanvas = nested;
    // The sorter applies its settings to the target canvas by the end of this frame; the order of
    // 101 comes from the component, as the test never sets one.
    Frame();
    EXPECT_TRUE(nested->overrideSorting());
    EXPECT_EQ(nested->sortingOrder(), 101);

    auto* a = MakeRect("a", {0, 0}, {10, 10});
    auto* b = MakeRect("b", {0, 0}, {10, 10});
    auto* other = b->gameObject()->AddComponent<engine::Image>();
    auto* sync = a->gameObject()->AddComponent<SyncImage>();
    sync->otherImage = other;
    // Set through the syncing image, which passes the sprite on to the other one at once, without
    // a frame between.
    sync->set_sprite("icon_coin");
    EXPECT_EQ(other->sprite(), "icon_coin");

    auto* listener = a->gameObject()->AddComponent<UIBehaviourEventListener>();
    int changes = 0;
    // Throws on purpose: the listener must catch and log the error, or it would escape from
    // set_sizeDelta into whatever code resized the rectangle.
    listener->onRectTransformDimensionsChanged = [&] {
        ++changes;
        throw std::runtime_error("resize handler failed");
    };
    a->set_sizeDelta({40, 40});
    // One resize may notify more than once, so only a lower bound is checked.
    EXPECT_GE(changes, 1);
    EXPECT_TRUE(log.Contains("resize handler failed", engine::LogLevel::Error));
}

}  // namespace
