/*
 * Drives animals through their state machine and checks two separate facts: the state name the
 * controller stores and which action object is running. A transition changes the name and ends the
 * old action at once, while the new action starts on the next frame, so a test steps Frame()
 * between forcing a state and expecting its action to run. Initialize and re-enabling are the
 * exceptions and enter Idle directly. The random seed and the static boredness hook outlive a
 * single animal, so the fixture sets the one before each test and clears the other after it.
 */
#include "animals/behaviour/PlyfoldBehaviour.h"

#include "animals/behaviour/AnimalRig.h"
#include "animals/behaviour/PlyfoldFsmController.h"
#include "engine/scene/World.h"
#include "foundation/RandomUtil.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using animals_test::AnimalParts;
using animals_test::MakeAnimal;
using plyfold::PlyfoldTrigger;

class BehaviourTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        plyfold::RandomUtil::SetSeed(7);
    }
    void TearDown() override {
        // The hook is static and would outlast the test that set it: a multiplier of 0 left behind
        // would keep the animals of later tests from getting bored.
        plyfold::PlyfoldIdleAction::borednessRateMultiplier = nullptr;
        EngineTest::TearDown();
    }
    // The boredness ticks (each one raises it) until the animal leaves Idle.
    int TicksUntilBored(AnimalParts& a, int limit = 30) {
        // Counts changes of boredness, not frames, since a tick comes less often than a frame.
        // Running out of frames gives -1, which fails the lower bound of the caller. The default
        // limit allows 300 frames of 0.1 s, or 30 s.
        int ticks = 0;
        for (int frame = 1; frame <= limit * 10; ++frame) {
            const float before = a.behaviour->behaviourData.boredness;
            Frame(0.1);
            // Counted before the state is looked at, so a tick that ends the idling in the same
            // frame is included.
            if (a.behaviour->behaviourData.boredness != before) ++ticks;
            if (a.state() != "Idle") return ticks;
        }
        return -1;
    }
};

TEST_F(BehaviourTest, NewAnimalIdlesInTheFrameOfItsInitialize) {
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    EXPECT_EQ(a.state(), "");
    a.behaviour->Initialize();
    // No Frame() comes before this: the first entry into Idle happens inside Initialize.
    EXPECT_EQ(a.state(), "Idle");
    EXPECT_TRUE(a.idle->isRunning);
    EXPECT_EQ(a.behaviour->controller->currentStateAction(), a.idle);
    EXPECT_EQ(a.behaviour->controller->previousState, "");
    EXPECT_TRUE(a.behaviour->initialized);
}

TEST_F(BehaviourTest, ControllersTakeConsecutiveIds) {
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    AnimalParts b = MakeAnimal("Hare", {1, 0, 0});
    a.behaviour->Initialize();
    b.behaviour->Initialize();
    // Only the difference is compared, so the result does not depend on how many controllers
    // earlier tests made.
    EXPECT_EQ(b.behaviour->controller->id(), a.behaviour->controller->id() + 1);
}

TEST_F(BehaviourTest, TransitionExitsAtOnceAndEntersOnTheNextFrame) {
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    a.behaviour->Initialize();
    // Stand-in for FindTarget's work: the rest state has no routine that fires at once.
    a.behaviour->controller->fsm->ForceTransition("WanderRest", "Debug");
    EXPECT_EQ(a.state(), "WanderRest");
    // Between the transition and the next frame neither action runs, although the new name is
    // already stored.
    EXPECT_FALSE(a.idle->isRunning);
    EXPECT_FALSE(a.rest->isRunning);
    Frame();
    EXPECT_TRUE(a.rest->isRunning);
    EXPECT_EQ(a.behaviour->controller->previousState, "Idle");
}

TEST_F(BehaviourTest, ResetLeadsEveryStateButIdleToIdle) {
    for (const char* from : {"Idle", "Wander", "WalkingToTarget", "InteractWithTarget", "FindTarget", "WanderRest"}) {
        AnimalParts a = MakeAnimal(std::string("Fox") + from, {0, 0, 0});
        a.behaviour->Initialize();
        a.behaviour->controller->state.SetValue(from);  // as a stored state, without entering it
        a.behaviour->controller->Fire(PlyfoldTrigger::Reset);
        EXPECT_EQ(a.state(), "Idle") << from;
        // In Idle the Reset changes nothing, so previousState is still the empty name from
        // Initialize. From Wander, for example, the transition records "Wander", which shows that
        // the machine works from the stored value.
        EXPECT_EQ(a.behaviour->controller->previousState, std::string(from) == "Idle" ? "" : from) << from;
    }
}

TEST_F(BehaviourTest, UnpermittedTriggersAreIgnored) {
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    a.behaviour->Initialize();
    for (auto t : {PlyfoldTrigger::RestFinished, PlyfoldTrigger::Tired, PlyfoldTrigger::InteractionEnded,
                   PlyfoldTrigger::DestinationReached})
        a.behaviour->controller->Fire(t);
    EXPECT_EQ(a.state(), "Idle");
    EXPECT_TRUE(a.idle->isRunning);
}

TEST_F(BehaviourTest, DisablingKeepsThePreviousStateAndReenablingEntersIdleAgain) {
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    a.behaviour->Initialize();
    a.behaviour->controller->fsm->ForceTransition("WanderRest", "Debug");
    Frame();
    a.behaviour->set_enabled(false);
    EXPECT_EQ(a.state(), "Idle");
    // Disabling stores Idle without recording a transition: the forced one to WanderRest had
    // replaced "Idle", and that name stays.
    EXPECT_EQ(a.behaviour->controller->previousState, "Idle");  // the name the last transition replaced
    EXPECT_FALSE(a.rest->isRunning);
    EXPECT_FALSE(a.idle->isRunning);
    a.behaviour->set_enabled(true);
    EXPECT_TRUE(a.idle->isRunning);
}

TEST_F(BehaviourTest, DestroyExitsTheCurrentStatesAction) {
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    a.behaviour->Initialize();
    a.behaviour->controller->fsm->ForceTransition("WanderRest", "Debug");
    Frame();
    ASSERT_TRUE(a.rest->isRunning);
    // Taken while the rest is running, so it belongs to this stay and can still be asked once the
    // controller is gone.
    const engine::CancellationToken stay = a.rest->cancellationToken();
    // The action objects are named unlike their states: the exit must go by the state.
    a.behaviour->controller->Destroy();
    EXPECT_FALSE(a.rest->isRunning);
    EXPECT_TRUE(stay.IsCancellationRequested());
}

TEST_F(BehaviourTest, MissingStateActionIsLoggedAndEntersNothing) {
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    a.behaviour->controller->stateActionLookup.Remove("WanderRest");
    a.behaviour->Initialize();
    a.behaviour->controller->fsm->ForceTransition("WanderRest", "Debug");
    Frame();
    EXPECT_TRUE(log.Contains("State action not found WanderRest for Fox"));
    // The name is stored before the lookup fails, so the state stands with no action behind it.
    EXPECT_EQ(a.state(), "WanderRest");
}

TEST_F(BehaviourTest, BoredTimingFromTheStartingBoredness) {
    struct Case {
        float start;
        int minTicks, maxTicks;
    };
    // Each tick adds between 0.5 and 1 at the default rate; bored at 5.
    const Case cases[] = {{0, 5, 10}, {4, 1, 2}};
    // From 0, five ticks of 1 or ten of 0.5 reach 5; from 4, one tick of 1 or two of 0.5 do.
    for (const Case& c : cases) {
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            plyfold::RandomUtil::SetSeed(seed);
            AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
            a.behaviour->Initialize();
            // Set after Initialize, which draws a starting value of its own and would overwrite an
            // earlier one.
            a.behaviour->behaviourData.boredness = c.start;
            const int ticks = TicksUntilBored(a);
            EXPECT_GE(ticks, c.minTicks) << c.start << " seed " << seed;
            EXPECT_LE(ticks, c.maxTicks) << c.start << " seed " << seed;
            // Removed at once so that a single animal is ticking in each round.
            engine::DestroyImmediate(a.root);
        }
    }
}

TEST_F(BehaviourTest, InitialBorednessIsBelowTheEndurance) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        plyfold::RandomUtil::SetSeed(seed);
        AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
        a.behaviour->Initialize();
        const float b = a.behaviour->behaviourData.boredness;
        EXPECT_GE(b, 0.0f);
        EXPECT_LT(b, 5.0f);
        // The round trip through int drops any fraction, so only the whole numbers 0 to 4 pass.
        EXPECT_EQ(b, static_cast<float>(static_cast<int>(b)));
        engine::DestroyImmediate(a.root);
    }
}

TEST_F(BehaviourTest, WeatherWithoutBorednessKeepsTheAnimalIdle) {
    plyfold::PlyfoldIdleAction::borednessRateMultiplier = [] { return 0.0f; };
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    a.behaviour->Initialize();
    // One full tick short of the endurance of 5: at the default rate the animal would leave within
    // two ticks, far sooner than the 30 s run here.
    a.behaviour->behaviourData.boredness = 4;
    Frames(300, 0.1);
    EXPECT_EQ(a.state(), "Idle");
}

TEST_F(BehaviourTest, BoredAnimalWithoutInteractionsWanders) {
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    a.behaviour->Initialize();
    a.behaviour->behaviourData.boredness = 5;
    std::vector<std::string> states;
    auto sub = a.behaviour->controller->state.Subscribe([&](const std::string& s) { states.push_back(s); });
    Frames(12, 0.1);
    // The subscription reports the current state first, so index 0 is Idle and the transitions
    // start at index 1.
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[1], "FindTarget");
    EXPECT_EQ(states[2], "Wander");
    sub.Dispose();
}

}  // namespace

namespace {

TEST_F(BehaviourTest, StateLeftBeforeItsEntryIsNeverEntered) {
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    a.behaviour->Initialize();
    // Keeps real boredom from firing during the frame below; the trigger is fired by hand instead.
    a.behaviour->behaviourData.boredness = -100;
    // Bored and tapped within one frame: FindTarget must not start its choice from Idle.
    a.behaviour->controller->Fire(PlyfoldTrigger::Bored);
    a.behaviour->controller->fsm->ForceTransition("Idle", "PlayerTap");
    // The entry of FindTarget would fall due in this frame, but the stored state has moved on by
    // then.
    Frame();
    EXPECT_EQ(a.state(), "Idle");
    EXPECT_TRUE(a.idle->isRunning);
    EXPECT_FALSE(a.findTarget->isRunning);
    EXPECT_EQ(a.behaviour->controller->currentStateAction(), a.idle);
}

}  // namespace
