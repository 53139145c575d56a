/*
 * Drives tweens frame by frame and checks how their end reaches code that waits on them, as an
 * awaited task or as a completion stream. Completion resumes the awaiter or emits the tween, while
 * a kill ends the await as canceled and the stream without a value. The link also runs the other
 * way: canceling the token or disposing the subscription kills the tween. Callbacks and awaiters
 * share one log, so its order shows who ran first.
 */
#include "TweenTestFixture.h"

#include "engine/rx/Rx.h"

using namespace engine;
using tween_testing::TweenTest;

namespace {
// The tween and token are taken by value so that the suspended coroutine keeps its own copies, but
// events is a reference and must outlive the task.
Task<void> WaitFor(Tween tween, std::vector<std::string>& events, CancellationToken token = {}) {
    try {
        co_await tween.AwaitCompletion(token);
        events.push_back("resumed");
    } catch (const OperationCanceledException&) {
        events.push_back("canceled");
    }
}
}  // namespace

TEST_F(TweenTest, ATaskAwaitsCompletionAndEndsCanceledWhenTheTweenIsKilledFirst) {
    Tween t = Value(10, 0.5).OnComplete(Mark("complete"));
    Task<void> waiting = WaitFor(t, events);
    Frame(0.25);
    EXPECT_FALSE(waiting.IsCompleted());
    Frame(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "resumed"}));  // in the completing frame
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_TRUE(t.AwaitCompletion().IsCompletedSuccessfully());  // already complete

    events.clear();
    Tween killed = Value(0, 1.0);
    Task<void> second = WaitFor(killed, events);
    Frame(0.25);
    killed.Kill();
    EXPECT_EQ(events, (std::vector<std::string>{"canceled"}));
    EXPECT_TRUE(killed.AwaitCompletion().IsCanceled());
}

TEST_F(TweenTest, CancelingTheAwaitKillsTheTweenWhereItStands) {
    Tween t = Value(10, 1.0).OnComplete(Mark("complete"));
    CancellationTokenSource cts;
    Task<void> waiting = WaitFor(t, events, cts.Token());
    Frame(0.25);
    cts.Cancel();
    EXPECT_FALSE(t.IsActive());
    // A quarter of the way from 0 to 10, so the cancel neither completes the tween nor returns it
    // to its start.
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"canceled"}));
    Frame(0.25);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
}

TEST_F(TweenTest, TheCompletionStreamEmitsOnceAtTheLastLoopAndItsEndKillsTheTween) {
    Tween t = Value(10, 0.5).SetLoops(2);
    std::vector<Tween> emitted;
    int completions = 0;
    auto first = t.CompletionAsObservable().Subscribe([&](const Tween& x) { emitted.push_back(x); },
                                                      [&] { ++completions; });
    auto second = t.CompletionAsObservable().Subscribe([&](const Tween&) { events.push_back("second"); });
    Frames(2, 0.25);
    EXPECT_TRUE(emitted.empty());  // not at the end of the first loop
    Frames(2, 0.25);
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_TRUE(emitted[0] == t);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"second"}));
    first.Dispose();  // after the end: nothing to kill

    // Starts from the 10 the first tween left behind, so one frame brings it to 10 + (20 - 10) *
    // 0.25 = 12.5.
    Tween stopped = Value(20, 1.0).SetAutoKill(false).OnComplete(Mark("stopped.complete"));
    bool emittedStopped = false;
    auto sub = stopped.CompletionAsObservable().Subscribe([&](const Tween&) { emittedStopped = true; });
    Frame(0.25);
    sub.Dispose();
    EXPECT_FALSE(stopped.IsActive());
    Frames(4, 0.25);
    EXPECT_FALSE(emittedStopped);
    EXPECT_NEAR(value, 12.5f, 1e-4f);  // where the kill left it

    // A killed tween's stream never emits, not even to a late subscriber.
    bool late = false;
    auto lateSub = stopped.CompletionAsObservable().Subscribe([&](const Tween&) { late = true; });
    EXPECT_FALSE(late);
    EXPECT_EQ(std::count(events.begin(), events.end(), "stopped.complete"), 0);
}
