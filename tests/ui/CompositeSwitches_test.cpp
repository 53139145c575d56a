/*
 * Covers switches that act on other parts: some pass an index on to child switches, some tween a
 * rectangle between stored states, and others set layout sizes, slide a toggle's handle or follow
 * a container's selection. The children are mostly recording switches, which keep the raw index
 * they were sent beside the index they ended on, so a test can tell what was sent from what was
 * taken up. Tweens are stepped by hand with Advance or Frames, which lets a test look at them
 * halfway.
 */
#include "engine/ui/UiFixture.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/scene/World.h"
#include "ui/GraphicSwitchCombo.h"
#include "ui/SelectToSwitch.h"
#include "ui/SelectableCellContainer.h"
#include "ui/LayoutElementValueSwitch.h"
#include "ui/RectTransformAnchorSwitchAnimator.h"
#include "ui/RectTransformSizeRefSwitchAnimator.h"
#include "ui/Switch.h"
#include "ui/SwitchAnimatorControl.h"
#include "ui/SwitchControlAdv.h"
#include "ui/SwitchOfSwitch.h"
#include "ui/TextSwitch.h"

#include <gtest/gtest.h>

using namespace plyfold;

namespace {

// A switch that records the indices it is given.
class RecordingSwitch : public GraphicSwitch {
public:
    // Set by each test, so a child can offer as many options as the case needs.
    int count = 2;
    // Holds the indices as sent, including ones beyond the child's options: a child with two
    // options that is sent 3 has 3 here while its current index is 0.
    std::vector<int> received;
    int NumOfOptions() override { return count; }
    using GraphicSwitch::Switch;
    // The using declaration above keeps the base class's other overloads callable, which this
    // override would otherwise hide.
    void Switch(int idx) override {
        // Recorded before the base class handles the index, so an index it does not take up is
        // still listed.
        received.push_back(idx);
        GraphicSwitch::Switch(idx);
    }
};

class CompositeSwitchTest : public ui_testing::UiTest {
protected:
    RecordingSwitch* Child(int count) {
        auto* s = engine::GameObject::Create("child")->AddComponent<RecordingSwitch>();
        s->count = count;
        return s;
    }
    // Steps of 1/60 s, so a tween passes through its intermediate values instead of covering the
    // whole time in one frame.
    void Advance(double seconds) { engine().StepFor(seconds, 1.0 / 60.0); }
};

TEST_F(CompositeSwitchTest, ComboSendsTheIndexPassedInAndMirrorsItWhenInverted) {
    auto* combo = engine::GameObject::Create("combo")->AddComponent<GraphicSwitchCombo>();
    auto* two = Child(2);
    auto* four = Child(4);
    // The empty entry must be skipped. The combo offers as many options as its largest child, here
    // max(2, 4) = 4.
    combo->switches = {two, nullptr, four};
    EXPECT_EQ(combo->NumOfOptions(), 4);
    combo->Switch(3);
    // The index goes to each child unchanged, with no fitting to its size: the two-option child is
    // sent 3 and ends on 0.
    EXPECT_EQ(two->received.back(), 3);
    EXPECT_EQ(two->CurrentIndex(), 0);
    EXPECT_EQ(four->CurrentIndex(), 3);

    combo->invarse = true;
    // Mirrored against each child's own number of options: 0 becomes 2 - 1 - 0 = 1 for one and 4 -
    // 1 - 0 = 3 for the other.
    combo->Switch(0);
    EXPECT_EQ(two->received.back(), 1);
    EXPECT_EQ(four->received.back(), 3);

    combo->invarse = false;
    // Disabling stops only the combo's own index, which stays at 0, while the children still get
    // the 2.
    combo->set_enabled(false);
    combo->Switch(2);
    EXPECT_EQ(combo->CurrentIndex(), 0);
    EXPECT_EQ(four->CurrentIndex(), 2) << "children follow a disabled combo";
}

TEST_F(CompositeSwitchTest, ControlAdvSendsRecordedRowsPaddingShortRowsWithZero) {
    auto* adv = engine::GameObject::Create("adv")->AddComponent<SwitchControlAdv>();
    auto* a = Child(3);
    auto* b = Child(3);
    auto* c = Child(3);
    adv->switches = {a, b, c};
    // The second row has two values for three switches, so the last switch gets 0. The checks read
    // the recorded indices because a child starts at 0 anyway, and its current index would not
    // show that anything was sent.
    adv->controlDataList = {{"first", {0, 1, 2}}, {"second", {1, 0}}};
    adv->Switch(1);
    EXPECT_EQ(a->received.back(), 1);
    EXPECT_EQ(b->received.back(), 0);
    EXPECT_EQ(c->received.back(), 0);
}

TEST_F(CompositeSwitchTest, ControlAdvAuthoringKeepsTheTableRectangular) {
    auto* adv = engine::GameObject::Create("adv")->AddComponent<SwitchControlAdv>();
    adv->switches = {Child(9), Child(9)};
    // With two switches, each row must end up with two values: {3, 4, 5} loses its last and {7}
    // gains a 0.
    adv->controlDataList = {{"", {3, 4, 5}}, {"", {7}}};
    adv->UpdataAllData();
    EXPECT_EQ(adv->controlDataList[0].switchValues, (std::vector<int>{3, 4}));
    EXPECT_EQ(adv->controlDataList[1].switchValues, (std::vector<int>{7, 0}));

    auto *a = Child(9), *b = Child(9), *c = Child(9);
    adv->switches = {a, nullptr, b, nullptr, c};
    adv->controlDataList = {{"", {1, 2, 3, 4, 5}}};
    // Each empty switch takes its column of values with it: entries 1 and 3 go, and so do the
    // values 2 and 4. What remains, {1, 3, 5}, still lines up with a, b and c.
    adv->RemoveMissingSwitch();
    EXPECT_EQ(adv->switches.size(), 3u);
    EXPECT_EQ(adv->switches[1], b);
    EXPECT_EQ(adv->controlDataList[0].switchValues, (std::vector<int>{1, 3, 5}));

    a->Switch(4);
    b->Switch(5);
    c->Switch(6);
    // Appends a row made from the switches' current indices, so a state set up by hand can be
    // stored.
    adv->AddDataToList();
    EXPECT_EQ(adv->controlDataList.back().switchValues, (std::vector<int>{4, 5, 6}));
}

TEST_F(CompositeSwitchTest, SwitchOfSwitchTurnsOnlyTheCurrentChildOn) {
    auto* sos = engine::GameObject::Create("sos")->AddComponent<SwitchOfSwitch>();
    auto *a = Child(2), *b = Child(2), *c = Child(2);
    sos->switches = {a, b, c};
    // A child is on at index 1 and off at index 0; the index given to the parent says which child
    // is on.
    sos->Switch(2);
    EXPECT_EQ(a->CurrentIndex(), 0);
    EXPECT_EQ(b->CurrentIndex(), 0);
    EXPECT_EQ(c->CurrentIndex(), 1);
    // Matches no child, so all of them go off.
    sos->Switch(-1);
    EXPECT_EQ(c->CurrentIndex(), 0);
}

TEST_F(CompositeSwitchTest, AnimatorControlForwardsDurations) {
    auto* control = engine::GameObject::Create("control")->AddComponent<SwitchAnimatorControl>();
    // With no animator to ask, the duration is -1.
    EXPECT_FLOAT_EQ(control->Duration(), -1.0f);
    auto* anim = engine::GameObject::Create("anim")->AddComponent<RectTransformAnchorSwitchAnimator>();
    // The plain switch has no duration and must be passed over, both when setting and when
    // reading.
    control->switches = {Child(2), anim};
    control->SetDuration(0.25f);
    EXPECT_FLOAT_EQ(anim->Duration(), 0.25f);
    EXPECT_FLOAT_EQ(control->Duration(), 0.25f);
    // The control only forwards to its animators and has no tween of its own to start.
    EXPECT_THROW(control->StartTween(0, 1), engine::InvalidOperationException);
}

TEST_F(CompositeSwitchTest, AnchorAnimatorTweensToTheStateAndEndsEarlierAnimationsAtTheirTarget) {
    auto* parent = MakeRect("parent", {500, 1000}, {400, 400});
    auto* r = MakeRect("panel", {100, 100}, {50, 50}, parent->gameObject());
    auto* sw = r->gameObject()->AddComponent<RectTransformAnchorSwitchAnimator>();
    sw->targetTransform = r;
    // Takes a snapshot of the rectangle as it is now. The rectangle is moved to each state to
    // record it and then put back to the first, so the tween starts from there.
    RectAnchorData here(*r);
    r->set_anchoredPosition({300, 100});
    RectAnchorData right(*r);
    r->set_anchoredPosition({100, 300});
    RectAnchorData up(*r);
    here.ApplyTo(*r);
    sw->rectAnchorDataList = {here, right, up};
    std::vector<std::string> events;
    auto s1 = sw->onTweenStart.Subscribe([&](int i) { events.push_back("start" + std::to_string(i)); });
    auto s2 = sw->onTweenEnd.Subscribe([&](int i) { events.push_back("end" + std::to_string(i)); });

    sw->Switch(1);
    Advance(0.5);
    EXPECT_TRUE(sw->tweening);
    // After 0.5 s, x is about midway from 100 to 300; the tolerance of 5 allows for the frame
    // steps.
    EXPECT_NEAR(r->anchoredPosition().x, 200, 5);
    sw->Switch(2);
    EXPECT_NEAR(r->anchoredPosition().x, 300, 1e-3) << "the first animation jumps to its end";
    Advance(1.1);
    EXPECT_NEAR(r->anchoredPosition().y, 300, 1e-3);
    EXPECT_NEAR(r->anchoredPosition().x, 100, 1e-3);
    EXPECT_FALSE(sw->tweening);
    // "end1" comes before "start2": an interrupted tween still reports its end, so listeners see
    // starts and ends in pairs.
    EXPECT_EQ(events, (std::vector<std::string>{"start1", "end1", "start2", "end2"}));

    // Already in place: start and end without movement.
    events.clear();
    sw->Switch(2);
    Advance(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"start2", "end2"}));
}

TEST_F(CompositeSwitchTest, AnimatorsLeaveTheAnchorsAloneWhenAsked) {
    auto* parent = MakeRect("parent", {500, 1000}, {400, 400});
    auto* r = MakeRect("panel", {100, 100}, {50, 50}, parent->gameObject());
    auto* ref = MakeRect("ref", {200, 200}, {80, 60}, parent->gameObject());
    // The reference gets anchors that differ from the panel's, so copying them would show in the
    // check.
    ref->set_anchorMin({0.5f, 0.5f});
    ref->set_anchorMax({0.5f, 0.5f});
    auto* sw = r->gameObject()->AddComponent<RectTransformSizeRefSwitchAnimator>();
    sw->sizeRef = {ref};
    sw->switchAnchor = false;
    sw->Switch(0);
    Advance(1.1);
    EXPECT_EQ(r->anchorMin(), glm::vec2(0, 0));
    // Only the anchors are exempt; the anchored position still moves to that of the reference.
    EXPECT_NEAR(r->anchoredPosition().x, ref->anchoredPosition().x, 1e-3);
}

TEST_F(CompositeSwitchTest, LayoutValuesResizeTheRectangleOnlyWhereSet) {
    auto* r = MakeRect("cell", {100, 100}, {30, 40});
    auto* element = r->gameObject()->AddComponent<engine::LayoutElement>();
    auto* sw = r->gameObject()->AddComponent<LayoutElementValueSwitch>();
    sw->targetLayoutElement = element;
    sw->setValueToRectTransform = true;
    LayoutElementValueSwitch::LayoutElementData d;
    // A negative layout value means not set. The width takes the preferred 200 over the minimum of
    // 50, while the height has neither and stays 40.
    d.minValue = {50, -1};
    d.preferredValue = {200, -1};
    sw->LayoutElementDataList = {d};
    sw->Switch(0);
    EXPECT_FLOAT_EQ(element->preferredWidth(), 200);
    EXPECT_EQ(r->sizeDelta(), glm::vec2(200, 40));
}

TEST_F(CompositeSwitchTest, ToggleSlidesItsHandleThenShowsTheSpriteAndTakesClicksAgain) {
    auto* root = MakeRect("toggle", {100, 100}, {100, 40});
    auto* button = root->gameObject()->AddComponent<engine::Button>();
    auto* track = MakeRect("track", {50, 20}, {100, 40}, root->gameObject());
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    auto* handle = MakeRect("handle", {0, 0}, {40, 40}, track->gameObject())->gameObject()->AddComponent<engine::Image>();
    auto* toggle = root->gameObject()->AddComponent<Switch>();
    toggle->switchHandle = handle;
    toggle->switchOn = "on";
    toggle->switchOff = "off";
    // The toggle finds the slider among its children by the end of this frame.
    Frame();
    ASSERT_EQ(toggle->slider(), slider);

    button->onClick.Raise();
    // The state flips at the click, before the handle has moved. The button is off during the
    // slide, so a second click cannot cut in.
    EXPECT_TRUE(toggle->isOn);
    EXPECT_FALSE(button->enabled());
    Frames(3);
    EXPECT_GT(slider->value(), 0.0f);
    EXPECT_LT(slider->value(), 1.0f);
    // Thirteen frames in all complete the slide; the sprite and the button are checked once the
    // slider has reached its end.
    Frames(10);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(handle->sprite(), "on");
    EXPECT_TRUE(button->enabled());
}

// The container's selections switch the switch from the first frame on, for as long as the
// component lives.
TEST_F(CompositeSwitchTest, SelectToSwitchFollowsTheContainersSelectionWhileItLives) {
    auto* container = engine::GameObject::Create("tabs")->AddComponent<SelectableCellContainer>();
    RecordingSwitch* pages = Child(3);
    auto* bridge = engine::GameObject::Create("bridge")->AddComponent<SelectToSwitch>();
    bridge->selectableCellContainer = container;
    bridge->graphicSwitch = pages;
    // The bridge is listening from its first frame on, so selections are sent only after it.
    Advance(1.0 / 60);
    container->onCellSelected.OnNext(2);
    container->onCellSelected.OnNext(1);
    EXPECT_EQ(pages->received, (std::vector<int>{2, 1}));
    EXPECT_EQ(pages->CurrentIndex(), 1);

    engine::Destroy(bridge->gameObject());
    // Destroy takes effect later, not at the call, so a frame passes before the next selection.
    // The container and the pages outlive the bridge.
    Advance(1.0 / 60);
    container->onCellSelected.OnNext(0);
    EXPECT_EQ(pages->CurrentIndex(), 1) << "a destroyed bridge drives nothing";
}

}  // namespace
