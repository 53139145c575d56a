/*
 * Steps small scenes frame by frame to check walking and flying controllers and the awaiters
 * behind path requests. MakeWalker ties a controller's events to the fixture's fields, so a test
 * sets a destination, asks for a path, runs frames and then reads what was reported. Answers
 * arrive through a queue that runs with the frames, so a request stays pending until a frame has
 * passed. The awaiter tests call Complete or cancel directly and look at the waiting task without
 * a frame in between.
 */
#include "animals/movement/MovementController.h"

#include "animals/behaviour/AnimalRig.h"
#include "animals/movement/PathAsyncExtensions.h"
#include "animals/movement/PathAwaiter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using plyfold::MovementController;

// A bare walker: a root object and its movement controller, on open ground.
class MovementTest : public testing_support::EngineTest {
protected:
    // The flag is read here and not in the constructor, so a derived fixture can clear it in its
    // own constructor, which runs earlier. A failed ASSERT ends only this SetUp, but gtest then
    // skips the test body.
    void SetUp() override {
        EngineTest::SetUp();
        if (withGround_) {
            ASSERT_GE(animals_test::LoadGround(engine().navigation()), 0);
        }
    }
    bool withGround_ = true;
    // The radius is set before ResetEndReachedDistance because the end distance is worked out from
    // it: 0.5 gives 0.55. The handlers capture the fixture, so events of several walkers in one
    // test land in the same fields.
    MovementController* MakeWalker(const glm::vec3& at) {
        auto* go = engine::GameObject::Create("Walker");
        go->transform().set_position(at);
        auto* mc = go->AddComponent<MovementController>();
        mc->maxSpeed = 2;
        mc->radius = 0.5f;
        mc->ResetEndReachedDistance();
        mc->TargetReached.Add([this](MovementController*, const plyfold::TargetReachedEventArgs& e) {
            reached.push_back(e.pathRequestId);
        });
        mc->PathCalculationError.Add(
            [this](MovementController*, const plyfold::PathCalculationEventArgs&) { ++errors; });
        mc->PathCompleted.Add([this](MovementController*, const plyfold::PathCompleteEventArgs&) { ++completed; });
        return mc;
    }
    // Request ids in order of arrival, one entry per TargetReached event, so the size also shows a
    // repeated arrival.
    std::vector<int> reached;
    int errors = 0;
    int completed = 0;
};

TEST_F(MovementTest, RequestIdsStartAtZeroAndRiseOverAllControllers) {
    // The counter is static and keeps its value from earlier tests in the same process; without
    // this reset the ids 0 and 1 below would depend on test order.
    MovementController::pathRequestIdCounter = 0;
    MovementController* a = MakeWalker({0, 0, 0});
    MovementController* b = MakeWalker({2, 0, 0});
    a->destination = {5, 0, 0};
    b->destination = {5, 0, 5};
    EXPECT_EQ(a->TrySearchPath(), 0);
    EXPECT_EQ(b->TrySearchPath(), 1);
    // In flight: refused, nothing changes.
    EXPECT_EQ(a->TrySearchPath(), MovementController::INVALID_PATH_REQUEST_ID);
    EXPECT_EQ(a->pathRequestId(), 0);
    // The frame delivers the answer and frees the controller to ask again. The refused try used up
    // no number, so the next id is 2 and not 3.
    Frame();
    EXPECT_EQ(a->TrySearchPath(), 2);
}

TEST_F(MovementTest, WalksToItsDestinationAndReportsItsOwnRequest) {
    MovementController* mc = MakeWalker({0, 0, 0});
    mc->destination = {4, 0, 0};
    const int id = mc->TrySearchPath();
    // Four seconds of time; at 2 units per second the walk of 4 units, less the end distance,
    // takes under two.
    Frames(240, 1.0 / 60);
    // The event must carry the id of the request although the controller has dropped its own copy
    // by the time the test reads it below.
    ASSERT_EQ(reached, std::vector<int>{id});
    EXPECT_TRUE(mc->pathCompleted());
    EXPECT_FALSE(mc->canMove);
    EXPECT_EQ(mc->pathRequestId(), MovementController::INVALID_PATH_REQUEST_ID);
    EXPECT_NEAR(mc->transform().position().x, 4.0f, mc->endReachedDistance + 0.01f);
}

// On the ground plane the target is about 0.36 away (the root of 0.09 + 0.04), inside the end
// distance of 0.55. With the height of 7 counted it would be far outside.
TEST_F(MovementTest, ArrivalByGroundDistanceIgnoresHeight) {
    MovementController* mc = MakeWalker({0, 0, 0});
    // Within the end distance on the ground plane, far above: arrives on the next step.
    mc->destination = {0.3f, 7.0f, 0.2f};
    mc->TrySearchPath();
    Frame();
    Frame();
    EXPECT_EQ(reached.size(), 1u);
}

TEST_F(MovementTest, CancelledRequestNeverReportsItsAnswer) {
    MovementController* mc = MakeWalker({0, 0, 0});
    mc->destination = {50, 0, 50};  // off the ground: the answer would be an error
    mc->TrySearchPath();
    mc->Cancel();
    EXPECT_EQ(mc->pathRequestId(), MovementController::CANCELLED_PATH_REQUEST_ID);
    // Gives the dropped request time to answer; since that answer would be an error, a count of
    // zero shows it was discarded.
    Frames(10);
    EXPECT_EQ(errors, 0);
    EXPECT_FALSE(mc->canSearch);
}

class NoGroundMovementTest : public MovementTest {
protected:
    // Must be set in the constructor: by the time a derived SetUp body could run after the base
    // one, the ground would be loaded.
    NoGroundMovementTest() { withGround_ = false; }
};

TEST_F(NoGroundMovementTest, FailedRequestReportsAnError) {
    MovementController* mc = MakeWalker({0, 0, 0});
    mc->destination = {8, 0, 8};
    mc->TrySearchPath();
    Frames(3);
    EXPECT_TRUE(mc->pathError());
    EXPECT_EQ(errors, 1);
}

TEST_F(MovementTest, EndDistanceFollowsTheRadius) {
    MovementController* mc = MakeWalker({0, 0, 0});
    mc->radius = 0.5f;
    // MakeWalker already left 0.55 here for the same radius, so the value is moved away first;
    // otherwise the check would pass even if the reset did nothing.
    mc->SetEndReachedDistance(0.1f);
    mc->ResetEndReachedDistance();
    EXPECT_FLOAT_EQ(mc->endReachedDistance, 0.55f);
}

TEST_F(MovementTest, HiddenControllerNeitherMovesNorRequestsAndResumesWhenSeen) {
    MovementController* mc = MakeWalker({0, 0, 0});
    mc->destination = {4, 0, 0};
    mc->TrySearchPath();
    Frame();
    mc->set_visible(false);
    const glm::vec3 before = mc->transform().position();
    Frames(120);
    EXPECT_EQ(mc->transform().position(), before);
    EXPECT_TRUE(reached.empty());
    // No new request is made by the test: the walk has to go on from the destination set before
    // hiding, and arrive once.
    mc->set_visible(true);
    Frames(240);
    EXPECT_EQ(reached.size(), 1u);
}

TEST_F(MovementTest, StopPathForgetsTheDestination) {
    MovementController* mc = MakeWalker({0, 0, 0});
    mc->destination = {4, 0, 0};
    mc->TrySearchPath();
    Frames(5);
    mc->StopPath();
    Frames(120);
    EXPECT_TRUE(reached.empty());
    // An infinite x is the mark for having no destination.
    EXPECT_TRUE(std::isinf(mc->destination.x));
}

// A routine awaiting an answer that came before it asked must go on at once.
engine::Task<int> AwaitAfter(plyfold::PathAwaiter awaiter) {
    // The awaiter is taken by value and lives in the coroutine frame. Completing the caller's copy
    // still resumes this wait, so copies share one state.
    co_await awaiter;
    co_return 1;
}

TEST(PathAwaiter, AnswerBeforeTheWaitResumesAtOnce) {
    plyfold::PathAwaiter done;
    done.Complete();
    // The routine runs inside this call up to its first real suspension, so with a completed
    // awaiter the task is finished on return, without a frame.
    auto task = AwaitAfter(done);
    EXPECT_TRUE(task.IsCompletedSuccessfully());

    plyfold::PathAwaiter later;
    auto waiting = AwaitAfter(later);
    EXPECT_FALSE(waiting.IsCompleted());
    later.Complete();
    later.Complete();  // a second answer is ignored
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
}

TEST_F(MovementTest, ReachableSearchAnswersThroughTheQueueAndCanBeCancelled) {
    auto request = plyfold::PathAsyncExtensions::RequestReachable({0, 0, 0}, 5.0f);
    EXPECT_FALSE(request.awaiter.IsCompleted());
    Frame();
    EXPECT_TRUE(request.awaiter.IsCompleted());
    EXPECT_FALSE(request.nodes->empty());

    engine::CancellationTokenSource cts;
    auto cancelled = plyfold::PathAsyncExtensions::RequestReachable({0, 0, 0}, 5.0f, cts.Token());
    auto task = AwaitAfter(cancelled.awaiter);
    // Cancelling ends the wait inside this call, and the task ends as cancelled, not as
    // successful.
    cts.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    // Runs the queue once more after the cancel, so an answer still to come would meet an awaiter
    // that is already finished.
    Frame();
}

TEST_F(MovementTest, ARoutineEndedWhileItWaitsIsNotResumedByALaterAnswerOrCancellation) {
    // At shutdown the engine ends every waiting routine first; the animals' stays are cancelled
    // after that, when their objects go, and must not resume the routines that are gone.
    engine::CancellationTokenSource cts;
    auto cancelled = plyfold::PathAsyncExtensions::RequestReachable({0, 0, 0}, 5.0f, cts.Token());
    auto waitingForCancel = AwaitAfter(cancelled.GetAwaiter());
    auto answered = plyfold::PathAsyncExtensions::RequestReachable({0, 0, 0}, 5.0f);
    auto waitingForAnswer = AwaitAfter(answered.GetAwaiter());
    ASSERT_FALSE(waitingForCancel.IsCompleted());
    ASSERT_FALSE(waitingForAnswer.IsCompleted());
    // Both routines are destroyed while their awaiters are still pending. The cancel then
    // completes one and the frame the other; each must be marked complete without resuming a frame
    // that no longer exists.
    engine::detail::DestroyAllTaskFrames();
    cts.Cancel();
    Frame();
    EXPECT_TRUE(cancelled.awaiter.IsCompleted());
    EXPECT_TRUE(answered.awaiter.IsCompleted());
}

}  // namespace

namespace {

TEST_F(MovementTest, NextRequestAfterAnArrivalWaitsForItsOwnPath) {
    MovementController* mc = MakeWalker({0, 0, 0});
    mc->destination = {2, 0, 0};
    mc->TrySearchPath();
    Frames(120);
    ASSERT_EQ(reached.size(), 1u);
    // Far away now: the finished path must not report a second arrival where the animal stands.
    mc->destination = {-15, 0, -10};
    mc->TrySearchPath();
    // The new goal is about 19 units away, over nine seconds of walking, so a second entry this
    // early could only come from the old path.
    Frames(3);
    EXPECT_EQ(reached.size(), 1u);
}

}  // namespace

#include "animals/movement/FlyingMovementController.h"

namespace {

// Runs without ground, since the flyer asks for no path: TrySearchPath gives the invalid id, yet
// the arrival is still reported.
TEST_F(NoGroundMovementTest, FlyingAnimalFliesStraightWithoutPathRequests) {
    auto* go = engine::GameObject::Create("Bird");
    go->transform().set_position({0, 3, 0});
    auto* fly = go->AddComponent<plyfold::FlyingMovementController>();
    fly->maxSpeed = 2;
    fly->radius = 0.3f;
    fly->ResetEndReachedDistance();
    int answers = 0;
    std::vector<int> arrived;
    fly->PathCalculationComplete.Add([&](MovementController*, const plyfold::PathCalculationEventArgs&) { ++answers; });
    fly->TargetReached.Add([&](MovementController*, const plyfold::TargetReachedEventArgs& e) { arrived.push_back(e.pathRequestId); });
    // The goal lies at height 0 and the bird at 3, so arrival has to be judged on the ground plane
    // for the height to be kept.
    fly->destination = {6, 0, 0};
    EXPECT_EQ(fly->TrySearchPath(), MovementController::INVALID_PATH_REQUEST_ID);
    EXPECT_FALSE(fly->useRVOController);
    Frames(300);
    EXPECT_EQ(answers, 0);
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_NEAR(go->transform().position().x, 6.0f, 0.4f);
    EXPECT_FLOAT_EQ(go->transform().position().y, 3.0f) << "it keeps its height";
}

}  // namespace
