/*
 * Checks the way of a pointer from scripted input through the event system to buttons, toggles,
 * sliders and triggers, and what is left for the world layer beneath. Most tests queue presses,
 * moves and releases on a PointerScript and let it run the engine; the hover test feeds the mouse
 * and steps a frame itself. The fixture's two counters tell who got a press: clicks goes up for
 * the button, worldTaps for the world. A press taken by the UI must leave worldTaps unchanged even
 * if it makes no click.
 */
#include "UiFixture.h"

#include "support/PointerScript.h"

#include "engine/input/InputManager.h"
#include "engine/input/ScreenLayer.h"
#include "engine/input/TapGesture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEventSystem.h"

using namespace engine;
using testing_support::PointerScript;
using ui_testing::UiTest;

namespace {

// A button at (500, 500), 200 x 100, over a world layer that counts the taps it gets.
class EventsTest : public UiTest {
protected:
    UiEventSystem* events = nullptr;
    Button* button = nullptr;
    Image* buttonImage = nullptr;
    int worldTaps = 0;
    int clicks = 0;

    // The base SetUp runs first, since MakeRect needs the canvas it prepares. Both listeners
    // capture this and count into the fixture's members.
    void SetUp() override {
        UiTest::SetUp();
        auto* world = GameObject::Create("world");
        world->AddComponent<ScreenLayer>();
        world->AddComponent<TapGesture>()->Tapped.Add([this](TapGesture&) { ++worldTaps; });
        events = GameObject::Create("events")->AddComponent<UiEventSystem>();
        auto* rt = MakeRect("button", {500, 500}, {200, 100});
        buttonImage = rt->gameObject()->AddComponent<Image>();
        button = rt->gameObject()->AddComponent<Button>();
        button->onClick.Add([this] { ++clicks; });
        // The label does not take presses itself: its press climbs to the button.
        MakeRect("label", {100, 50}, {150, 40}, rt->gameObject())->gameObject()->AddComponent<Text>()->set_text("Go");
    }
};

TEST_F(EventsTest, ATapOnAButtonClicksItAndTheWorldBelowNeverSeesIt) {
    PointerScript script(engine());
    // The button covers 400..600 by 450..550 and its label 425..575 by 480..520, so (520, 510)
    // lands on the label and the click has to climb to the button. The second tap, at (100, 100),
    // misses both and reaches the world.
    script.Press(0.0, 1, {520, 510}).Release(0.1, 1, {520, 510});
    script.Press(0.3, 1, {100, 100}).Release(0.4, 1, {100, 100});
    script.Run(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(worldTaps, 1);
}

TEST_F(EventsTest, RemovedListenersAreNotCalledAndDisabledButtonsDoNotClick) {
    int second = 0;
    // Add returns a token, and Remove takes out the listener it stands for; the one from SetUp
    // stays and still counts.
    auto token = button->onClick.Add([&] { ++second; });
    button->onClick.Remove(token);
    PointerScript(engine()).Press(0, 1, {500, 500}).Release(0.1, 1, {500, 500}).Run(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(second, 0);
    button->set_interactable(false);
    PointerScript(engine()).Press(0, 1, {500, 500}).Release(0.1, 1, {500, 500}).Run(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
}

TEST_F(EventsTest, AReleaseAwayFromTheButtonIsNoClick) {
    // The press starts on the button, so the UI keeps that pointer until its release. Letting go
    // over empty screen is then neither a click nor a tap on the world.
    PointerScript(engine()).Press(0, 1, {500, 500}).Move(0.1, 1, {900, 1500}).Release(0.2, 1, {900, 1500}).Run(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(worldTaps, 0);
}

TEST_F(EventsTest, CanvasGroupsAndRaycastersDecideWhetherTheUiTakesThePress) {
    auto* group = button->gameObject()->AddComponent<CanvasGroup>();
    // With raycasts let through, the press finds no UI under it and goes on to the world.
    group->set_blocksRaycasts(false);
    PointerScript(engine()).Press(0, 1, {500, 500}).Release(0.1, 1, {500, 500}).Run(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(worldTaps, 1);
    EXPECT_FALSE(events->IsPointerOverUi(glm::vec2(500, 500)));

    group->set_blocksRaycasts(true);
    group->set_interactable(false);  // still blocks the world, but does not click
    PointerScript(engine()).Press(0, 1, {500, 500}).Release(0.1, 1, {500, 500}).Run(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(worldTaps, 1);
    EXPECT_TRUE(events->IsPointerOverUi(glm::vec2(500, 500)));

    group->set_interactable(true);
    // A disabled raycaster hides its canvas from hit testing, whatever the groups allow.
    raycaster->set_enabled(false);
    EXPECT_FALSE(events->IsPointerOverUi(glm::vec2(500, 500)));
    raycaster->set_enabled(true);
    raycaster->eventMask = 1 << 5;  // the button's layer (0) is not in it
    EXPECT_FALSE(events->IsPointerOverUi(glm::vec2(500, 500)));
    // Layer 5 matches bit 5 of the mask, so the button can be hit again.
    button->gameObject()->set_layer(5);
    EXPECT_TRUE(events->IsPointerOverUi(glm::vec2(500, 500)));
}

TEST_F(EventsTest, TriggersHearEveryKindOfEventInOrder) {
    auto* trigger = button->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> heard;
    const std::pair<EventTrigger::Type, const char*> kinds[] = {
        {EventTrigger::Type::PointerEnter, "enter"}, {EventTrigger::Type::PointerDown, "down"},
        {EventTrigger::Type::BeginDrag, "begin"},    {EventTrigger::Type::Drag, "drag"},
        {EventTrigger::Type::PointerUp, "up"},       {EventTrigger::Type::PointerClick, "click"},
        {EventTrigger::Type::EndDrag, "end"},        {EventTrigger::Type::PointerExit, "exit"},
    };
    for (auto& [type, name] : kinds) {
        // The handler keeps its own copy of the name, as n is gone when the loop moves on, while
        // heard is shared by reference and outlives the script.
        std::string n = name;
        trigger->On(type).Add([&heard, n](PointerEventData&) {
            // Drag is reported several times in a row, so repeats of the last name are dropped and
            // just the order of the kinds is compared.
            if (heard.empty() || heard.back() != n) heard.push_back(n);
        });
    }
    // Both ends of the drag lie on the button (400..600), which is why the release still counts as
    // a click. The click comes after the up and before the end of the drag.
    PointerScript(engine()).Press(0, 1, {450, 500}).Drag(0.05, 0.2, 1, {450, 500}, {550, 500}, 5).Release(0.3, 1, {550, 500}).Run(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "down", "begin", "drag", "up", "click", "end", "exit"}));
}

TEST_F(EventsTest, TheMouseHighlightsWhatItHoversAndTintsTheButton) {
    // The move alone changes nothing yet; the frame after it lets the event system work out what
    // is hovered.
    engine().input().MouseMove({500, 500});
    Frame();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Highlighted);
    EXPECT_TRUE(events->IsPointerOverUi(Pointer::MouseId));
    button->colors.fadeDuration = 0;
    engine().input().MouseMove({10, 10});
    Frame();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
    EXPECT_FALSE(events->IsPointerOverUi(Pointer::MouseId));
}

TEST_F(EventsTest, TogglesFlipAndSlidersFollowTheDrag) {
    auto* trt = MakeRect("toggle", {500, 800}, {100, 100});
    trt->gameObject()->AddComponent<Image>();
    auto* toggle = trt->gameObject()->AddComponent<Toggle>();
    auto* check = MakeRect("check", {50, 50}, {50, 50}, trt->gameObject())->gameObject()->AddComponent<Image>();
    // Keeps the check mark out of hit testing, so the tap at the toggle's centre goes to the
    // toggle's own image.
    check->set_raycastTarget(false);
    toggle->set_graphic(check);
    std::vector<bool> values;
    toggle->onValueChanged.Add([&](bool on) { values.push_back(on); });

    auto* srt = MakeRect("slider", {500, 1200}, {400, 40});
    srt->gameObject()->AddComponent<Image>();
    auto* slider = srt->gameObject()->AddComponent<Slider>();
    slider->set_maxValue(10);
    slider->set_wholeNumbers(true);
    auto* fill = MakeRect("fill", {0, 0}, {0, 0}, srt->gameObject());
    slider->set_fillRect(fill);
    // The two gestures use different pointer ids and do not overlap in time, so one run covers
    // both controls.
    PointerScript(engine())
        .Press(0, 1, {500, 800}).Release(0.1, 1, {500, 800})
        .Press(0.3, 2, {300, 1200}).Drag(0.35, 0.2, 2, {300, 1200}, {620, 1200}, 4).Release(0.6, 2, {620, 1200})
        .Run(2);
    // The toggle starts switched on, so one tap reports a single false and hides its check mark.
    EXPECT_EQ(values, (std::vector<bool>{false}));
    EXPECT_FALSE(check->enabled());
    // The slider spans 300..700. 320 / 400 = 0.8 of the range 0..10 is 8, and the fill takes the
    // same share of the width: 0.8 * 400 = 320.
    EXPECT_EQ(slider->value(), 8);  // 620 is 320 of 400 along
    EXPECT_NEAR(fill->rect().width, 320, 0.01f);
    slider->set_minValue(10);  // equal limits: empty, not a division by zero
    EXPECT_EQ(slider->normalizedValue(), 0.0f);
}

}  // namespace
