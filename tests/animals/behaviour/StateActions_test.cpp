/*
 * Checks what the idle, rest and wander actions do over time: their clip loops, the waits that end
 * a stay, and the timeout and arrival rules of a walking leg. Time moves only through Frame and
 * Frames, so the frame counts are chosen to land before or after a clip, a rest or a timeout.
 * WanderTest adds walkable ground to the common fixture, while NoGroundTest goes without so that
 * the search fails. A boredness far below zero holds an animal in Idle; 5 together with
 * debugFindTargetType 2 sends it off to wander.
 */
#include "animals/behaviour/AnimalRig.h"
#include "animals/behaviour/PlyfoldIdleAction.h"
#include "animals/behaviour/PlyfoldMovementAction.h"
#include "engine/scene/World.h"
#include "foundation/RandomUtil.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using animals_test::AnimalParts;
using animals_test::MakeAnimal;

// Counts the idle clips it starts.
class CountingIdleAction : public plyfold::PlyfoldIdleAction {
public:
    int plays = 0;
    // Counts the call and then hands over to the base class, so clip lengths and the loop's timing
    // stay those of the real action.
    engine::Task<void> PlayAnimatonAsync(std::string animName) override {
        ++plays;
        return PlyfoldIdleAction::PlayAnimatonAsync(std::move(animName));
    }
};

class StateActionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        plyfold::RandomUtil::SetSeed(3);
    }
    // Records into the one list of the fixture, so it follows one animal per test. Called after
    // Initialize, it gets the current state first: states_[0] is Idle and the first transition is
    // states_[1].
    void Track(AnimalParts& a) {
        states_.clear();
        subs_.Add(a.behaviour->controller->state.Subscribe([this](const std::string& s) { states_.push_back(s); }));
    }
    void TearDown() override {
        // The subscriptions write to this fixture, so they end before the engine is taken down and
        // can change a state once more.
        subs_.Dispose();
        StateActionTest_Base_TearDown();
    }
    void StateActionTest_Base_TearDown() { EngineTest::TearDown(); }
    std::vector<std::string> states_;
    engine::rx::CompositeDisposable subs_;
};

TEST_F(StateActionTest, IdleLoopOfAnEarlierStayStartsNoFurtherClip) {
    AnimalParts a = MakeAnimal<CountingIdleAction>("Fox", {0, 0, 0});
    auto* idle = static_cast<CountingIdleAction*>(a.idle);
    a.behaviour->Initialize();
    a.behaviour->behaviourData.boredness = -100;  // never bored here
    // The first clip starts inside Initialize, before a frame has passed.
    EXPECT_EQ(idle->plays, 1);
    Frames(5, 0.1);
    // Out and back within the 2 s clip: the new stay starts its own loop.
    a.behaviour->controller->fsm->ForceTransition("WanderRest", "PlayerTap");
    Frame(0.1);
    a.behaviour->controller->fsm->ForceTransition("Idle", "PlayerTap");
    Frame(0.1);
    EXPECT_EQ(idle->plays, 2);
    // The first clip ends at 2 s: its loop must not start another one beside the new loop's.
    Frames(14, 0.1);  // t = 2.1 s
    EXPECT_EQ(idle->plays, 2);
    // Frames so far: 5 + 1 + 1 + 14 + 8 = 29, so t = 2.9 s. The second clip started at about 0.7 s
    // and ended near 2.7 s, which leaves time for exactly one more start.
    Frames(8, 0.1);   // the second stay's clip has ended
    EXPECT_EQ(idle->plays, 3);
}

TEST_F(StateActionTest, IdleLoopEndsAfterTheClipPlayingWhenIdleIsLeft) {
    AnimalParts a = MakeAnimal<CountingIdleAction>("Fox", {0, 0, 0});
    auto* idle = static_cast<CountingIdleAction*>(a.idle);
    a.behaviour->Initialize();
    a.behaviour->behaviourData.boredness = -100;
    a.behaviour->controller->fsm->ForceTransition("WanderRest", "PlayerTap");
    const float before = a.behaviour->behaviourData.boredness;
    // At 2.8 s the 2 s clip is over; a loop that ignored the end of its stay would have started a
    // second one.
    Frames(28, 0.1);  // past the clip, before the shortest rest ends
    EXPECT_EQ(idle->plays, 1);
    EXPECT_EQ(a.behaviour->behaviourData.boredness, before) << "the boredness interval ended with the stay";
}

TEST_F(StateActionTest, MissingAnimationsAreDroppedAtInit) {
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    // The lists are filled before Initialize because that is where they are checked against the
    // clips the animal has.
    a.idle->anims = {"idle", "sneeze"};
    a.rest->anims = {"nap", "doze"};
    a.behaviour->Initialize();
    EXPECT_EQ(a.idle->anims, std::vector<std::string>{"idle"});
    EXPECT_TRUE(a.rest->anims.empty());
    EXPECT_TRUE(log.Contains("No available animations found in RestAction Fox"));
    // The message is for a list that ends up empty; losing "sneeze" while "idle" remains is not
    // reported.
    EXPECT_FALSE(log.Contains("No available animations found in IdleAction"));
}

TEST_F(StateActionTest, MissingClipCostsOneSecond) {
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    a.behaviour->Initialize();
    auto task = a.rest->PlayAnimatonAsync("nap");
    EXPECT_TRUE(log.Contains("anim nap not found on Fox RestAction"));
    // 0.9 s is still short of the one-second wait, and the three frames after it reach 1.2 s. The
    // gap on both sides absorbs rounding in the frame times.
    Frames(9, 0.1);
    EXPECT_FALSE(task.IsCompleted());
    Frames(3, 0.1);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(StateActionTest, WeightedIdleClipsFollowTheirWeights) {
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0}, animals_test::AnimalClips({{"yawn", 1.0f}}));
    a.idle->animWeight.Set("idle", 3);
    a.idle->animWeight.Set("yawn", 1);
    a.behaviour->Initialize();
    int yawns = 0;
    for (int i = 0; i < 4000; ++i) yawns += a.idle->GetRandomAnim() == "yawn";
    // Weights 3 and 1 give yawn 1 / (3 + 1) = 0.25. Over 4000 draws the standard deviation is
    // about 0.007, so a margin of 0.03 leaves room for more than four of them.
    EXPECT_NEAR(yawns / 4000.0, 0.25, 0.03);
}

TEST_F(StateActionTest, RestEndsWithRestFinishedEvenWhenCutShort) {
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    a.behaviour->Initialize();
    a.behaviour->behaviourData.boredness = -100;
    a.behaviour->controller->fsm->ForceTransition("WanderRest", "Debug");
    Frame(0.1);
    a.behaviour->controller->fsm->ForceTransition("Idle", "PlayerTap");
    Frames(60, 0.1);  // past the longest rest
    EXPECT_EQ(a.state(), "Idle") << "RestFinished in Idle is ignored";
}

TEST_F(StateActionTest, TimeoutOfALegNeverDividesByZero) {
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    a.behaviour->behaviourSettings->maxMovementSpeed = 0;
    a.behaviour->Initialize();
    // The timeout is 15 divided by the speed: 15 / 2 = 7.5 further down. A speed of 0 is expected
    // to give 15, the same as a speed of 1, so a leg still has a finite end.
    EXPECT_FLOAT_EQ(a.wander->timeoutInterval(), 15.0f);
    // Changed after Initialize: the timeout follows the controller's current speed, not a value
    // stored at the start.
    a.behaviour->movementController->maxSpeed = 2;
    EXPECT_FLOAT_EQ(a.wander->timeoutInterval(), 7.5f);
}

TEST_F(StateActionTest, ArrivalIsJudgedOnTheGroundWithinTheEndDistance) {
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    a.movement->radius = 0.5f;
    a.behaviour->Initialize();
    // The controller reports arrival within radius + 0.05; the leg must count that as arrived.
    EXPECT_FLOAT_EQ(a.wander->arrivalDistance(), 0.55f);
    a.movement->radius = 0.1f;
    a.movement->ResetEndReachedDistance();
    // 0.1 + 0.05 would be 0.15, yet 0.25 is expected: the distance has a lower limit, which takes
    // over for narrow animals.
    EXPECT_FLOAT_EQ(a.wander->arrivalDistance(), 0.25f);
}

class WanderTest : public StateActionTest {
protected:
    void SetUp() override {
        StateActionTest::SetUp();
        // LoadGround reports failure with a negative number. A fatal failure in SetUp skips the
        // test body, so no wander test runs without ground.
        ASSERT_GE(animals_test::LoadGround(engine().navigation()), 0);
    }
};

TEST_F(WanderTest, LegsAlternateWithRestsUntilTired) {
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    // A raised, wide animal: its arrival must still count.
    a.movement->radius = 0.5f;
    // A quick walk and rests of 0.2 to 0.3 s let several legs fit into the 600 frames of 0.05 s,
    // 30 s in all.
    a.behaviour->behaviourSettings->maxMovementSpeed = 4;
    a.behaviour->behaviourSettings->wanderDistance = 6;
    a.behaviour->behaviourSettings->tirednessEndurance = 12;
    a.behaviour->behaviourSettings->restIntervalMin = 0.2f;
    a.behaviour->behaviourSettings->restIntervalMax = 0.3f;
    a.behaviour->Initialize();
    Track(a);
    a.behaviour->behaviourData.boredness = 5;
    a.behaviour->debugFindTargetType = 2;  // wander
    // Stops once the animal is back in Idle. The size check is needed because the first entry
    // recorded is Idle too and would end the loop before it began.
    for (int i = 0; i < 600 && (states_.empty() || states_.back() != "Idle" || states_.size() < 3); ++i) Frame(0.05);
    ASSERT_GE(states_.size(), 4u);
    EXPECT_EQ(states_[1], "FindTarget");
    EXPECT_EQ(states_[2], "Wander");
    // WanderRest follows an arrival, whereas a leg that times out leads to Idle.
    EXPECT_EQ(states_[3], "WanderRest") << "the first leg arrived";
    EXPECT_EQ(states_.back(), "Idle");
    EXPECT_FALSE(log.Contains("failed"));
}

TEST_F(WanderTest, OffScreenLegTimesOutAndTheAnimalIdles) {
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    a.behaviour->Initialize();
    a.movement->set_visible(false);
    Track(a);
    a.behaviour->behaviourData.boredness = 5;
    a.behaviour->debugFindTargetType = 2;
    // 10 s is inside the 15 s timeout, so the leg is still open; the 80 frames further down bring
    // the total to 18 s.
    Frames(100, 0.1);
    EXPECT_EQ(a.state(), "Wander");
    const float tired = a.behaviour->behaviourData.tiredness;
    EXPECT_GT(tired, 0.0f) << "tiredness grows when the leg is chosen";
    Frames(80, 0.1);  // past 15 s at speed 1 from the start of the leg
    EXPECT_EQ(a.state(), "Idle");
    EXPECT_EQ(a.behaviour->behaviourData.tiredness, 0.0f) << "Idle starts tiredness again";
}

TEST_F(WanderTest, LeavingWanderStopsTheAnimalAtOnce) {
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    a.behaviour->Initialize();
    a.behaviour->behaviourData.boredness = 5;
    a.behaviour->debugFindTargetType = 2;
    // Waits until the path search has answered and the animal is moving, since stopping an animal
    // that stands still would prove nothing.
    for (int i = 0; i < 100 && !a.movement->canMove; ++i) Frame(0.05);
    ASSERT_TRUE(a.movement->canMove);
    a.behaviour->controller->fsm->ForceTransition("Idle", "PlayerTap");
    // Checked without a frame in between: the exit of Wander itself must stop the movement.
    EXPECT_FALSE(a.movement->canMove);
    const glm::vec3 at = a.root->transform().position();
    Frames(20, 0.05);
    // An exact comparison on purpose, as even a small drift during this second would mean that
    // something still moves the animal.
    EXPECT_EQ(a.root->transform().position(), at);
}

class NoGroundTest : public StateActionTest {};

TEST_F(NoGroundTest, FailedSearchIsLoggedAndTheAnimalIsResetToIdle) {
    AnimalParts a = MakeAnimal("Fox", {0, 0, 0});
    a.behaviour->Initialize();
    Track(a);
    a.behaviour->behaviourData.boredness = 5;
    a.behaviour->debugFindTargetType = 2;
    Frames(30, 0.1);
    EXPECT_TRUE(log.Contains("reached no ground"));
    ASSERT_GE(states_.size(), 4u);
    EXPECT_EQ(states_[2], "Wander");
    // The search fails inside Wander, and the reset takes the animal straight back to Idle without
    // a rest in between.
    EXPECT_EQ(states_[3], "Idle");
}

}  // namespace
