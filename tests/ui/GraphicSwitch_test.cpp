/*
 * Exercises the family of index-driven switches, which turn one integer into a visible state such
 * as a text, colour, fill level, active flag or event. A typical test builds an object with the
 * switch and its target, calls Switch with an index, and then reads the target, CurrentIndex() and
 * the indices recorded through Watch. Watch has to come before the calls it should record. The
 * tween and fade tests also move time on with Advance, because their result is reached only after
 * a while.
 */
#include "ui/UiToolkitFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/CanvasGroupSwitch.h"
#include "ui/ComponentEnableSwitch.h"
#include "ui/EventSwitch.h"
#include "ui/FillImageSwitch.h"
#include "ui/GraphicAlphaSwitch.h"
#include "ui/GraphicColorSwitch.h"
#include "ui/GraphicSwitchUtils.h"
#include "ui/NotificationSwitch.h"
#include "ui/SceneObjectGroupSwitch.h"
#include "ui/SceneObjectOnOffSwitch.h"
#include "ui/SceneObjectSwitch.h"
#include "ui/TextSwitch.h"
#include "ui/ValueSwitch.h"

#include <gtest/gtest.h>

using namespace plyfold;
using ui_toolkit_testing::UiToolkitTest;

namespace {

class GraphicSwitchTest : public UiToolkitTest {
protected:
    // The label starts out as "authored", so a test can tell a label the switch never touched from
    // one it has written. The pointer is also kept in the label field for the checks.
    TextSwitch* MakeTextSwitch(std::vector<std::string> texts) {
        auto* go = MakeObject("label");
        go->AddComponent<engine::RectTransform>();
        label = go->AddComponent<engine::Text>();
        label->set_text("authored");
        auto* sw = go->AddComponent<TextSwitch>();
        sw->targetText = label;
        sw->textValues = std::move(texts);
        return sw;
    }
    engine::Text* label = nullptr;
};

TEST_F(GraphicSwitchTest, IndexRulesWrapHighIndicesAndIgnoreNegativeOnes) {
    auto* sw = MakeTextSwitch({"a", "b", "c"});
    auto& seen = Watch(*sw);

    // An index past the end goes to the first state and is not taken modulo the count: with three
    // states 5 gives 0 and "a", where 5 % 3 would give 2 and "c". Watchers see the requested index
    // first and the corrected one second.
    sw->Switch(5);
    EXPECT_EQ(seen, (std::vector<int>{5, 0}));
    EXPECT_EQ(label->text(), "a");

    sw->Switch(2);
    // The negative index is stored and reported like another one, but the label keeps the text of
    // state 2.
    sw->Switch(-1);
    EXPECT_EQ(sw->CurrentIndex(), -1);
    EXPECT_EQ(seen.back(), -1);
    EXPECT_EQ(label->text(), "c") << "a negative index shows no state";
}

TEST_F(GraphicSwitchTest, DisabledSwitchIgnoresTheCallAndEmitsNothing) {
    auto* sw = MakeTextSwitch({"a", "b", "c"});
    auto& seen = Watch(*sw);
    sw->set_enabled(false);
    sw->Switch(2);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(sw->CurrentIndex(), 0);
    EXPECT_EQ(label->text(), "authored");
}

TEST_F(GraphicSwitchTest, OnOffFollowInvarseAndStepsWrapBothWays) {
    auto* sw = MakeTextSwitch({"a", "b", "c", "d"});
    sw->On();
    EXPECT_EQ(sw->CurrentIndex(), 1);
    sw->invarse = true;
    sw->On();
    EXPECT_EQ(sw->CurrentIndex(), 0);
    sw->Off();
    EXPECT_EQ(sw->CurrentIndex(), 1);

    // The steps run on the plain index although invarse is still set. Previous from the first of
    // four states wraps to 3, and Next from 3 wraps to 0.
    sw->First();
    sw->Previous();
    EXPECT_EQ(sw->CurrentIndex(), 3);
    EXPECT_EQ(label->text(), "d");
    sw->Next();
    EXPECT_EQ(sw->CurrentIndex(), 0);
    sw->Last();
    EXPECT_EQ(sw->CurrentIndex(), 3);
}

TEST_F(GraphicSwitchTest, StepsDoNothingWithoutStates) {
    auto* sw = MakeTextSwitch({});
    auto& seen = Watch(*sw);
    sw->Next();
    sw->Previous();
    EXPECT_TRUE(seen.empty());
}

TEST_F(GraphicSwitchTest, DefaultIndexIsShownOnCreation) {
    auto* go = MakeObject("badge");
    // The object stays inactive while the fields are filled in, so the switch finds its table and
    // default index in place when SetActive(true) starts it. The image is never assigned; the
    // switch finds it on its own object.
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    auto* sw = go->AddComponent<GraphicAlphaSwitch>();
    sw->alphaValues = {0.25f, 0.75f};
    sw->defaultIndex = 1;
    go->SetActive(true);
    EXPECT_EQ(sw->Graphic(), image);
    EXPECT_FLOAT_EQ(image->color().a, 0.75f);
    EXPECT_EQ(sw->CurrentIndex(), 1);
}

TEST_F(GraphicSwitchTest, DisabledSceneObjectSwitchReappliesItsCurrentObject) {
    auto* root = MakeObject("root");
    auto* sw = root->AddComponent<SceneObjectSwitch>();
    for (int i = 0; i < 3; ++i) sw->contents.push_back(MakeObject("item" + std::to_string(i), root));
    sw->Switch(1);
    sw->set_enabled(false);
    // Hiding object 1 by hand makes the reapply visible. The disabled switch refuses index 2 and
    // reports nothing, yet the call turns object 1 on again because that is still the current
    // index.
    sw->contents[1]->SetActive(false);
    auto& seen = Watch(*sw);
    sw->Switch(2);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(sw->CurrentIndex(), 1);
    EXPECT_TRUE(sw->contents[1]->activeSelf());
    EXPECT_FALSE(sw->contents[2]->activeSelf());

    sw->set_enabled(true);
    sw->Switch(-1);
    for (auto& c : sw->contents) EXPECT_FALSE(c->activeSelf());
}

TEST_F(GraphicSwitchTest, NotificationBadgeShowsCountsUpToItsMaximum) {
    struct Case {
        int count;
        bool showNumber;
        bool shown;
        const char* text;
    };
    // The maximum itself still reads as a number: 99 gives "99" and 150 gives "99+". A count of 0
    // hides both image and text, so its null text means there is nothing to compare. Without
    // showNumber a count of 7 shows only "!".
    const Case cases[] = {{150, true, true, "99+"}, {99, true, true, "99"}, {5, true, true, "5"},
                          {0, true, false, nullptr}, {7, false, true, "!"}};
    for (const Case& c : cases) {
        auto* go = MakeObject("badge");
        go->AddComponent<engine::RectTransform>();
        auto* image = go->AddComponent<engine::Image>();
        auto* textGo = MakeObject("count", go);
        textGo->AddComponent<engine::RectTransform>();
        auto* text = textGo->AddComponent<engine::Text>();
        auto* sw = go->AddComponent<NotificationSwitch>();
        sw->targetImage = image;
        sw->targetText = text;
        sw->showNumber = c.showNumber;
        sw->Switch(c.count);
        EXPECT_EQ(image->enabled(), c.shown) << c.count;
        EXPECT_EQ(text->enabled(), c.shown) << c.count;
        if (c.text) {
            EXPECT_EQ(text->text(), c.text) << c.count;
        }
    }
}

TEST_F(GraphicSwitchTest, FillAndValueSwitchesMapIndicesOntoRanges) {
    auto* go = MakeObject("bar");
    go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    auto* fill = go->AddComponent<FillImageSwitch>();
    fill->fillImage = image;
    fill->Switch(25);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    fill->Switch(100);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    // The index reads 0 although the bar is full, so the fill level cannot be read back from
    // CurrentIndex().
    EXPECT_EQ(fill->CurrentIndex(), 0);

    // A step count of 0 must not divide by zero.
    fill->maxStep = 0;
    fill->Switch(3);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);

    auto* value = go->AddComponent<ValueSwitch>();
    value->maxValue = 2;
    std::vector<float> raised;
    value->onValueChanged.Add([&](float v) { raised.push_back(v); });
    auto& seen = Watch(*value);
    // Index 50 is halfway along the steps, so with maxValue 2 it raises 1.0. Index 120 is held at
    // 100 and raises 2.0 once, while the watchers get both the requested 120 and the corrected
    // 100.
    value->Switch(50);
    value->Switch(120);
    EXPECT_EQ(raised, (std::vector<float>{1.0f, 2.0f}));
    EXPECT_EQ(seen, (std::vector<int>{50, 120, 100}));
}

TEST_F(GraphicSwitchTest, SceneObjectOnOffAndGroupSwitchesSetActiveFlags) {
    auto* root = MakeObject("root");
    auto* onOff = root->AddComponent<SceneObjectOnOffSwitch>();
    auto* a = MakeObject("a", root);
    onOff->sceneObjects = {a};
    // The two options are off and on, whatever the number of objects in the list.
    EXPECT_EQ(onOff->NumOfOptions(), 2);
    onOff->Switch(1);
    EXPECT_TRUE(a->activeSelf());
    onOff->Switch(0);
    EXPECT_FALSE(a->activeSelf());
    // The object was just turned off with index 0, so only the inversion can explain that the same
    // index now turns it on.
    onOff->invarse = true;
    onOff->Switch(0);
    EXPECT_TRUE(a->activeSelf());

    auto* groups = root->AddComponent<SceneObjectGroupSwitch>();
    auto* shared = MakeObject("shared", root);
    auto* only1 = MakeObject("only1", root);
    // The shared object belongs to groups 0 and 2. Not selecting group 0 must not hide it while
    // group 2 is selected.
    groups->groupDataList = {{"zero", {shared}}, {"one", {only1}}, {"two", {shared}}};
    groups->Switch(2);
    EXPECT_TRUE(shared->activeSelf());
    EXPECT_FALSE(only1->activeSelf());
    groups->Switch(1);
    EXPECT_FALSE(shared->activeSelf());
    EXPECT_TRUE(only1->activeSelf());
}

TEST_F(GraphicSwitchTest, EventSwitchRaisesEveryEventAndEnableSwitchUsesItsRule) {
    auto* root = MakeObject("root");
    auto* events = root->AddComponent<EventSwitch>();
    int raised = 0;
    // The index does not pick an event: Switch(1) points at the empty entry, yet the three
    // callable ones are raised and the empty one is skipped.
    events->events = {[&] { ++raised; }, nullptr, [&] { ++raised; }, [&] { ++raised; }};
    events->Switch(1);
    EXPECT_EQ(raised, 3);

    auto* enable = root->AddComponent<ComponentEnableSwitch>();
    auto* target = MakeObject("t", root)->AddComponent<engine::RectTransform>();
    enable->targetComponents = {target};
    enable->invarse = true;
    enable->Switch(-1);
    EXPECT_FALSE(target->enabled()) << "a negative index disables also when inverted";
    enable->Switch(0);
    EXPECT_TRUE(target->enabled());
}

TEST_F(GraphicSwitchTest, ColorTweenSwitchedTwiceEndsTheFirstAtOnce) {
    auto* go = MakeObject("tint");
    go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    auto* sw = go->AddComponent<GraphicColorSwitch>();
    sw->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    sw->playTween = true;
    sw->tweenDuration = 1;

    // The tween runs from the colour of the current index 0, red, to that of index 1, green. After
    // 0.3 of its 1 second the green part must lie strictly between 0 and 1; the exact value is
    // left open.
    sw->Switch(1);
    EXPECT_TRUE(sw->tweening);
    EXPECT_EQ(image->color(), (engine::Color{1, 0, 0, 1})) << "the start colour is applied at once";
    Advance(0.3);
    EXPECT_GT(image->color().g, 0.0f);
    EXPECT_LT(image->color().g, 1.0f);

    // The first tween is still under way here. It is not continued from its mixed colour: the
    // image jumps to green, and the new tween leads from there to blue.
    sw->Switch(2);
    EXPECT_EQ(image->color(), (engine::Color{0, 1, 0, 1})) << "the second starts from the first's target";
    Advance(1.1);
    EXPECT_EQ(image->color(), (engine::Color{0, 0, 1, 1}));
    EXPECT_FALSE(sw->tweening);
}

TEST_F(GraphicSwitchTest, ColorSwitchFillsAMissingTableOnCreation) {
    auto* go = MakeObject("tint");
    go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    auto* sw = go->AddComponent<GraphicColorSwitch>();
    EXPECT_EQ(sw->Graphic(), image);
    ASSERT_EQ(sw->NumOfOptions(), 2);
    sw->SetColor({1, 0, 0, 1}, 0);
    // Index -1 must not spill into a valid slot: slot 0 stays red and does not take this yellow.
    sw->SetColor({1, 1, 0, 1}, -1);
    sw->Switch(0);
    EXPECT_EQ(image->color(), (engine::Color{1, 0, 0, 1}));
}

TEST_F(GraphicSwitchTest, CanvasGroupSwitchFadesTheShownGroupInBeforeItTakesTouches) {
    auto* root = MakeObject("root");
    auto* sw = root->AddComponent<CanvasGroupSwitch>();
    auto* g0 = MakeObject("g0", root)->AddComponent<engine::CanvasGroup>();
    auto* g1 = MakeObject("g1", root)->AddComponent<engine::CanvasGroup>();
    sw->canvasGroups = {g0, g1};
    sw->Switch(0);
    // Switching again without a pause must still shut off input on the first group at once and
    // start the second at alpha 0. The fade is unfinished after 0.1 seconds and done by 0.3, and
    // only then does the second group accept input.
    sw->Switch(1);
    EXPECT_FALSE(g0->interactable());
    EXPECT_FLOAT_EQ(g1->alpha(), 0.0f);
    Advance(0.1);
    EXPECT_FALSE(g1->interactable());
    Advance(0.2);
    EXPECT_FLOAT_EQ(g1->alpha(), 1.0f);
    EXPECT_TRUE(g1->interactable());
    EXPECT_TRUE(g1->blocksRaycasts());
    EXPECT_FLOAT_EQ(g0->alpha(), 0.0f);
}

TEST_F(GraphicSwitchTest, SwitchUtilsHideSlotsForValuesOutsideTheirStates) {
    auto* sw = MakeTextSwitch({"a", "b"});
    std::vector<engine::Ref<GraphicSwitch>> slots = {sw, nullptr};
    // The value comes before the slot index, so this gives -1 to slot 0 and hides its object. A
    // later valid value shows the object again as well as setting the state.
    GraphicSwitchUtils::SetValue(slots, -1, 0);
    EXPECT_FALSE(sw->gameObject()->activeSelf());
    GraphicSwitchUtils::SetValue(slots, 1, 0);
    EXPECT_TRUE(sw->gameObject()->activeSelf());
    EXPECT_EQ(label->text(), "b");
    GraphicSwitchUtils::SetValues(slots, {0, 1, 1});  // a missing slot and extra values are skipped
    EXPECT_EQ(label->text(), "a");
}

}  // namespace
