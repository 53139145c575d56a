/*
 * Drives RoutineWrapper through whole frames and counts how often RoutineFinished is raised. The
 * wrapper takes an owner component and a factory that makes a new Routine, which is what lets one
 * wrapper be started repeatedly. Frames are advanced by hand, so timing depends on the step
 * lengths passed in.
 */
#include "support/EngineFixture.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "foundation/RoutineWrapper.h"

using namespace plyfold;
using engine::Routine;

namespace {

class Owner : public engine::Component {};

class RoutineWrapperTest : public testing_support::EngineTest {
protected:
    Owner* owner = nullptr;
    int finished = 0;
    void SetUp() override {
        EngineTest::SetUp();
        owner = engine::GameObject::Create("owner")->AddComponent<Owner>();
    }
    void Count(RoutineWrapper& w) {
        w.RoutineFinished.Add([this](RoutineWrapper&) { ++finished; });
    }
};

Routine Empty() { co_return; }
Routine TwoFrames() {
    co_yield nullptr;
    co_yield engine::WaitForSeconds{0.1};
}

}  // namespace

TEST_F(RoutineWrapperTest, ASequenceWithoutStepsFinishesWithinItsFirstStep) {
    RoutineWrapper w(owner, [] { return Empty(); });
    Count(w);
    w.StartRoutine();
    EXPECT_FALSE(w.running());
    EXPECT_EQ(finished, 1);
}

TEST_F(RoutineWrapperTest, RestartAndStopNeverRaiseForTheRunTheyEnd) {
    RoutineWrapper w(owner, [] { return TwoFrames(); });
    Count(w);
    w.StartRoutine();
    // The second start replaces the first run, so the ten frames below (0.5 s against a 0.1 s
    // wait) raise the event once, not twice.
    w.StartRoutine();
    EXPECT_TRUE(w.running());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(w.returnValue()));
    Frames(10, 0.05);
    EXPECT_EQ(finished, 1);
    w.StartRoutine();
    w.StopRoutine();
    EXPECT_FALSE(w.running());
    Frames(10, 0.05);
    EXPECT_EQ(finished, 1);
}

TEST_F(RoutineWrapperTest, AnInactiveOwnerStartsNothingAndRealSecondsIgnoreTheTimeScale) {
    owner->set_enabled(false);
    RoutineWrapper w(owner, [] { return TwoFrames(); });
    w.StartRoutine();
    EXPECT_FALSE(w.running());
    owner->set_enabled(true);

    bool done = false;
    // `d` is a parameter, not a capture: the lambda is a temporary that is gone before the
    // coroutine resumes, while parameters live in the coroutine frame.
    owner->StartRoutine([](bool& d) -> Routine {
        co_yield RoutineUtil::WaitForRealSeconds(1.0f);
        d = true;
    }(done));
    engine::Time::set_timeScale(0);
    // Nine steps reach 0.9 s, short of the one second wait; two more reach 1.1 s.
    Frames(9, 0.1);
    EXPECT_FALSE(done);
    Frames(2, 0.1);
    EXPECT_TRUE(done);
}
