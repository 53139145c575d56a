/*
 * Starts coroutine tasks, steps the engine's frame loop by hand and checks when the tasks resume,
 * finish, fail or end as canceled. The small coroutines at the top each suspend on one awaitable.
 * The tests then look at the task handle, or at locals the coroutine wrote through a reference, so
 * those locals must outlive the coroutine's last resumption. What a check expects depends on the
 * number and length of the frames stepped before it.
 */
#include "support/EngineFixture.h"

#include "engine/core/Exception.h"
#include "engine/core/Time.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/core/DateTime.h"
#include "engine/platform/BootClock.h"

#include <vector>

using namespace engine;

namespace {

class TasksTest : public testing_support::EngineTest {};

Task<int> Twice(int v) {
    co_await NextFrame();
    co_return v * 2;
}

Task<> Record(std::vector<int>& out, int v, double delay) {
    co_await Delay(delay);
    out.push_back(v);
}

Task<> Fails() {
    co_await NextFrame();
    throw InvalidOperationException("task failed");
}

Task<> WaitsForever(bool& destroyed) {
    // The wait never ends, so this destructor can run only when the suspended coroutine itself is
    // destroyed. That makes the flag a witness that its memory was released.
    struct Flag {
        bool& f;
        ~Flag() { f = true; }
    } flag{destroyed};
    co_await WaitUntil([] { return false; });
}

}  // namespace

TEST_F(TasksTest, RunsEagerlyAndResumesOnLaterFrames) {
    auto t = Twice(21);
    EXPECT_FALSE(t.IsCompleted());
    Frame();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.GetResult(), 42);
}

TEST_F(TasksTest, DelaysFollowTheirClock) {
    std::vector<int> out;
    Record(out, 2, 0.5).Forget();
    Record(out, 1, 0.1).Forget();
    Time::set_timeScale(0);
    // 30 frames of 0.1 s pass both delays in real time, yet neither task may resume at time scale
    // 0.
    Frames(30, 0.1);  // scaled time stands still
    EXPECT_TRUE(out.empty());
    Time::set_timeScale(1);
    // 0.3 s of scaled time passes the 0.1 s delay but not the 0.5 s one; three more frames reach
    // 0.6 s.
    Frames(3, 0.1);
    EXPECT_EQ(out, (std::vector<int>{1}));
    Frames(3, 0.1);
    EXPECT_EQ(out, (std::vector<int>{1, 2}));

    bool done = false;
    Time::set_timeScale(0);
    // The flag comes in as a parameter, not a capture: parameters are kept with the coroutine,
    // while captures would die with the temporary lambda at the end of this statement.
    [](bool& d) -> Task<> {
        co_await Delay(1.0, DelayType::Realtime);
        d = true;
    }(done).Forget();
    Frames(9, 0.1);
    EXPECT_FALSE(done);
    Frames(2, 0.1);
    EXPECT_TRUE(done);
}

TEST_F(TasksTest, CancellationEndsAWaitWithOperationCanceled) {
    CancellationTokenSource cts;
    bool canceled = false;
    auto t = [](CancellationToken tok, bool& c) -> Task<> {
        try {
            co_await Delay(100, tok);
        } catch (const OperationCanceledException&) {
            c = true;
            // Rethrowing is what ends the task as canceled; swallowing the exception here would
            // let it complete normally.
            throw;
        }
    }(cts.Token(), canceled);
    Frame();
    cts.Cancel();
    Frame();
    EXPECT_TRUE(canceled);
    EXPECT_TRUE(t.IsCanceled());
}

TEST_F(TasksTest, WhenAnyAndWhenAll) {
    std::vector<Task<int>> tasks;
    tasks.push_back([]() -> Task<int> {
        co_await DelayFrame(3);
        co_return 1;
    }());
    tasks.push_back(Twice(5));
    auto any = WhenAny(tasks);
    auto all = WhenAll(tasks);
    Frame();
    ASSERT_TRUE(any.IsCompleted());
    // The result is the index of the first task to finish: Twice(5) needs one frame, the other
    // three.
    EXPECT_EQ(any.GetResult(), 1u);
    EXPECT_FALSE(all.IsCompleted());
    Frames(3);
    ASSERT_TRUE(all.IsCompleted());
    // Results keep the order of the input, not the order of completion.
    EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 10}));
}

TEST_F(TasksTest, UnobservedFailureGoesToTheHookAndAwaitedOnesDoNot) {
    std::vector<std::string> reported;
    TaskScheduler::SetUnobservedExceptionHandler(
        [&](std::exception_ptr e) { reported.push_back(DescribeException(e).message); });
    Fails().Forget();
    auto observed = []() -> Task<> {
        try {
            co_await Fails();
        } catch (const InvalidOperationException&) {
        }
    }();
    { auto dropped = Fails(); }
    Frames(2);
    // The handler refers to the local vector, so it must be removed before the test returns.
    TaskScheduler::SetUnobservedExceptionHandler(nullptr);
    // One report comes from the forgotten task and one from the dropped handle; the awaited
    // failure was caught.
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_TRUE(observed.IsCompletedSuccessfully());
}

TEST_F(TasksTest, ShutdownFreesTasksThatNeverFinish) {
    bool destroyed = false;
    WaitsForever(destroyed).Forget();
    Frames(2);
    EXPECT_FALSE(destroyed);
    TearDown();
    EXPECT_TRUE(destroyed);
    // The framework calls TearDown again after the body, so the engine has to be up once more.
    SetUp();
}

TEST_F(TasksTest, TenThousandWaitingTasksResumeInOneFrame) {
    int resumed = 0;
    for (int i = 0; i < 10000; ++i)
        [](int& n) -> Task<> {
            co_await NextFrame();
            ++n;
        }(resumed).Forget();
    EXPECT_EQ(engine().scheduler().waitingCount(), 10000u);
    Frame();
    EXPECT_EQ(resumed, 10000);
}

TEST_F(TasksTest, TheManualClockDrivesTheWallAndBootClocks) {
    auto wall = DateTime::UtcNow();
    auto boot = BootClock::ElapsedRealtimeMs();
    clock().Advance(7200);
    EXPECT_NEAR((DateTime::UtcNow() - wall).TotalSeconds(), 7200.0, 1e-6);
    EXPECT_EQ(BootClock::ElapsedRealtimeMs() - boot, 7200000);
    // Only the wall clock moves: 7200 - 60 = 7140 s, while the boot clock keeps its 7,200,000 ms.
    clock().AdjustWallClock(-60);
    EXPECT_NEAR((DateTime::UtcNow() - wall).TotalSeconds(), 7140.0, 1e-6);
    EXPECT_EQ(BootClock::ElapsedRealtimeMs() - boot, 7200000);
}
