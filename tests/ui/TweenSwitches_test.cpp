/*
 * Plays the tween-driven switches on a manual clock and checks where their targets stand at chosen
 * moments. Advance steps the engine in frames of 1/60 s, so the checks sit a little before or
 * after a boundary rather than exactly on it. Mover builds linear local moves from x = 0, and X
 * then tells how far such a play has come. Published indices are read from the list that Watch
 * fills, while the timed player and the blinker act on a CountingSwitch.
 */
#include "ui/UiToolkitFixture.h"

#include "ui/ComponentOnOffTween.h"
#include "ui/GraphicSwitchTween.h"
#include "ui/TweenAnimationsOnOffSwitch.h"
#include "ui/TweenOnOffSwitch.h"
#include "ui/TweenOnOffSwitchCombo.h"
#include "ui/TweenPathSwitch.h"
#include "ui/TweenSwitch.h"

#include <gtest/gtest.h>

using namespace plyfold;
using ui_toolkit_testing::UiToolkitTest;

namespace {

// A switch of `count` states that records every index it shows.
class CountingSwitch : public GraphicSwitch {
public:
    // Three states make 0 to 2 the valid indices. The index lists in the tests come from Watch,
    // which subscribes to onSwitch.
    int count = 3;
    int NumOfOptions() override { return count; }
};

class TweenSwitchTest : public UiToolkitTest {
protected:
    // The object is inactive while the settings are filled in, so the animation already has its
    // type, timing and end value when it is activated.
    TweenAnimation* Mover(const std::string& name, float duration, float delay, float endX) {
        auto* go = MakeObject(name);
        go->SetActive(false);
        auto* a = go->AddComponent<TweenAnimation>();
        a->setting.type = TweenUtils::AnimationType::LocalMove;
        a->setting.duration = duration;
        a->setting.delay = delay;
        a->setting.easeType = engine::Ease::Linear;
        a->setting.endValueV3 = {endX, 0, 0};
        go->SetActive(true);
        return a;
    }
    static float X(TweenAnimation* a) { return a->transform().localPosition().x; }
};

TEST_F(TweenSwitchTest, PreviousStatePlaysBackwardsBeforeTheNextPlaysForwards) {
    auto* s0 = Mover("s0", 0.3f, 0.1f, 3);
    auto* s1 = Mover("s1", 0.3f, 0, 3);
    auto* s2 = Mover("s2", 0.3f, 0, 3);
    auto* sw = MakeObject("switch")->AddComponent<TweenSwitch>();
    sw->tweenAnimations = {s0, s1, s2};
    sw->Switch(0);
    Advance(0.6);
    EXPECT_FLOAT_EQ(X(s0), 3);

    // State 0 goes back first, which takes its own 0.3 s plus 0.1 s of delay. State 2 therefore
    // still rests at 0.35 s and has moved by 0.75 s.
    sw->Switch(2);
    Advance(0.2);
    EXPECT_LT(X(s0), 3.0f) << "state 0 plays backwards at once";
    EXPECT_FLOAT_EQ(X(s2), 0);
    Advance(0.15);
    EXPECT_FLOAT_EQ(X(s2), 0) << "the forward play waits duration + delay";
    Advance(0.4);
    EXPECT_GT(X(s2), 0.0f);

    Advance(1.0);
    sw->Switch(2);  // the current state again: forwards only
    Advance(0.05);
    EXPECT_FLOAT_EQ(X(s0), 0);
}

TEST_F(TweenSwitchTest, OnOffSwitchReportsOffAfterAForwardPlayCompletes) {
    auto* a = Mover("a", 0.2f, 0, 2);
    auto* sw = MakeObject("switch")->AddComponent<TweenOnOffSwitch>();
    sw->target = a;
    auto& seen = Watch(*sw);
    sw->On();
    Advance(0.4);
    EXPECT_FLOAT_EQ(X(a), 2);
    // One On gives two entries: 1 at the start and 0 once the play completes. The target stays at
    // its end value all the same.
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));

    sw->playBackwardWhenOff = false;
    sw->rewindWhenStop = true;
    sw->On();
    // Half of the 0.2 s play has passed, so the target is between its ends. Off must bring it to 0
    // by itself, as no frame runs before the check.
    Advance(0.1);
    sw->Off();
    EXPECT_FLOAT_EQ(X(a), 0) << "stopped and rewound";
}

TEST_F(TweenSwitchTest, AnimationsOnOffTreatsIndicesOutsideTheTableAsOff) {
    auto* a = Mover("a", 0.2f, 0, 2);
    auto* b = Mover("b", 0.2f, 0, 2);
    auto* sw = MakeObject("switch")->AddComponent<TweenAnimationsOnOffSwitch>();
    sw->tweenAnimations = {a, b};
    auto& seen = Watch(*sw);
    sw->Switch(5);
    // The table holds indices 0 and 1. The requested 5 is still published, followed by -1 for off.
    EXPECT_EQ(seen, (std::vector<int>{5, -1}));
    sw->Switch(1);
    Advance(0.3);
    EXPECT_FLOAT_EQ(X(b), 2);
    sw->Switch(5);
    Advance(0.3);
    EXPECT_FLOAT_EQ(X(b), 0) << "the last played component plays backwards";
}

TEST_F(TweenSwitchTest, PathSwitchRestartsFromTheFirstPointEachTime) {
    auto* go = MakeObject("walker");
    auto* sw = go->AddComponent<TweenPathSwitch>();
    sw->Points = {{0, 0, 0}, {10, 0, 0}};
    sw->Duration = 1;
    sw->On();
    Advance(0.5);
    EXPECT_GT(go->transform().localPosition().x, 3.0f);
    sw->On();
    // No frame runs after the second On, so the walker is put back on the first point inside the
    // call itself.
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 0.0f);

    sw->Points.clear();
    sw->On();  // no points: nothing to follow, and no failure
}

TEST_F(TweenSwitchTest, TimedPlayerStepsThroughItsValues) {
    auto* go = MakeObject("player");
    go->SetActive(false);
    auto* target = go->AddComponent<CountingSwitch>();
    auto* player = go->AddComponent<GraphicSwitchTween>();
    player->target = target;
    player->values = {0, 1, 2};
    player->intervals = {0.5f, 0.5f, 1.0f};
    go->SetActive(true);
    Frame(0.0);
    EXPECT_EQ(target->CurrentIndex(), 0);
    Advance(0.55);
    EXPECT_EQ(target->CurrentIndex(), 1);
    Advance(0.5);
    EXPECT_EQ(target->CurrentIndex(), 2);
    EXPECT_TRUE(player->sequence.IsActive());
    // The last value has an interval too: the intervals add up to 2.0 s, so the sequence is still
    // active at 1.05 s and over at 2.05 s.
    Advance(1.0);
    EXPECT_FALSE(player->sequence.IsActive());
}

TEST_F(TweenSwitchTest, TimedPlayerLogsALengthMismatchAndUsesThePairs) {
    auto* go = MakeObject("player");
    go->SetActive(false);
    auto* target = go->AddComponent<CountingSwitch>();
    auto& seen = Watch(*target);
    auto* player = go->AddComponent<GraphicSwitchTween>();
    player->target = target;
    player->values = {2, 1, 0};
    // Two intervals for three values leave two pairs, so 2 and 1 are shown and the third value is
    // dropped.
    player->intervals = {0.1f, 0.1f};
    go->SetActive(true);
    Advance(1.0);
    EXPECT_TRUE(log.Contains("GraphicSwitchTween intervals.Length != values.Length", engine::LogLevel::Error));
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
}

TEST_F(TweenSwitchTest, BlinkerFlipsItsComponentAfterEachInterval) {
    auto* go = MakeObject("blinker");
    auto* target = go->AddComponent<CountingSwitch>();
    auto* blink = go->AddComponent<ComponentOnOffTween>();
    blink->target = target;
    // With intervals of 1 s the component goes off at 1 s and on again at 2 s; the checks fall at
    // 0.9, 1.1 and 2.1 s.
    blink->intervals = {1, 1};
    blink->PlayTween();
    Advance(0.9);
    EXPECT_TRUE(target->enabled());
    Advance(0.2);
    EXPECT_FALSE(target->enabled());
    Advance(1.0);
    EXPECT_TRUE(target->enabled());
}

TEST_F(TweenSwitchTest, ComboRestartsItsTargetsOnTheNextUpdateAndRewindsThemWhenOff) {
    auto* a = Mover("a", 0.2f, 0, 2);
    auto* b = Mover("b", 0.2f, 0, 4);
    auto* combo = MakeObject("combo")->AddComponent<TweenOnOffSwitchCombo>();
    // The empty slot in the middle must be skipped without keeping b from playing.
    combo->targets = {a, nullptr, b};
    combo->On();
    EXPECT_FLOAT_EQ(X(a), 0) << "nothing inside Switch";
    Advance(0.3);
    EXPECT_FLOAT_EQ(X(a), 2);
    EXPECT_FLOAT_EQ(X(b), 4);

    combo->playBackwards = false;
    combo->Off();
    // This is shorter than the 0.2 s play, so a backward play would still be on its way; reaching
    // 0 by now means a rewind.
    Advance(0.05);
    EXPECT_FLOAT_EQ(X(a), 0);
    EXPECT_FLOAT_EQ(X(b), 0);
}

}  // namespace
