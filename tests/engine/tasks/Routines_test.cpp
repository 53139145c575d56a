/*
 * Checks how coroutine routines started on a component are stepped by the engine's frames: their
 * waits, nesting, failures, and their end when the owner is disabled or destroyed.
 */
#include "support/EngineFixture.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineRunner.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class Owner : public Component {};

// Yielding nullptr waits for the next frame, while WaitForSeconds waits for game time to pass.
Routine Steps(std::vector<std::string>& out) {
    out.push_back("first");
    co_yield nullptr;
    out.push_back("second");
    co_yield WaitForSeconds{1.0};
    out.push_back("third");
}

Routine Outer(std::vector<std::string>& out) {
    out.push_back("outer-before");
    co_yield Steps(out);
    out.push_back("outer-after");
}

class RoutinesTest : public testing_support::EngineTest {
protected:
    Owner* owner = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        owner = GameObject::Create("owner")->AddComponent<Owner>();
    }
};

}  // namespace

TEST_F(RoutinesTest, FirstStepRunsAtOnceAndLaterStepsFollowTheirWaits) {
    std::vector<std::string> out;
    auto h = owner->StartRoutine(Steps(out));
    EXPECT_EQ(out, (std::vector<std::string>{"first"}));
    Frame();
    EXPECT_EQ(out.size(), 2u);
    // Five frames make 0.5 seconds, short of the one-second wait; six more bring it to 1.1, and
    // the routine ends.
    Frames(5, 0.1);
    EXPECT_EQ(out.size(), 2u);
    Frames(6, 0.1);
    EXPECT_EQ(out.back(), "third");
    EXPECT_FALSE(engine().routines().IsRunning(h));
}

TEST_F(RoutinesTest, NestedRoutinesRunToTheirEndFirst) {
    std::vector<std::string> out;
    owner->StartRoutine(Outer(out));
    // 80 frames of 0.05 make 4 seconds, ample for the inner one-second wait.
    Frames(80, 0.05);
    EXPECT_EQ(out, (std::vector<std::string>{"outer-before", "first", "second", "third", "outer-after"}));
}

TEST_F(RoutinesTest, DisablingOrDestroyingTheOwnerStopsItsRoutines) {
    std::vector<std::string> out;
    owner->StartRoutine(Steps(out));
    owner->set_enabled(false);
    Frames(3);
    EXPECT_EQ(out.size(), 1u);
    // Enabling the owner again does not resume the stopped routine. The new start adds the second
    // entry, again "first", and destroying the owner stops that one too.
    owner->set_enabled(true);
    owner->StartRoutine(Steps(out));
    DestroyImmediate(owner->gameObject());
    Frames(3);
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(engine().routines().runningCount(), 0u);
}

TEST_F(RoutinesTest, RealtimeWaitIgnoresTheTimeScale) {
    bool done = false;
    // The flag is a parameter rather than a capture: the lambda is a temporary that dies after
    // this statement, whereas parameters live in the coroutine's frame.
    owner->StartRoutine([](bool& d) -> Routine {
        co_yield WaitForSecondsRealtime{1.0};
        d = true;
    }(done));
    Time::set_timeScale(0);
    // Nine frames give 0.9 real seconds, two more give 1.1, and the zero time scale holds up
    // neither.
    Frames(9, 0.1);
    EXPECT_FALSE(done);
    Frames(2, 0.1);
    EXPECT_TRUE(done);
}

TEST_F(RoutinesTest, AFailingStepIsLoggedAndEndsOnlyThatRoutine) {
    owner->StartRoutine([]() -> Routine {
        co_yield nullptr;
        throw std::runtime_error("step failed");
    }());
    Frame();
    EXPECT_TRUE(log.Contains("step failed", LogLevel::Exception));
    EXPECT_EQ(engine().routines().runningCount(), 0u);
}
