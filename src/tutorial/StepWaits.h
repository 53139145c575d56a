#pragma once

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <exception>
#include <memory>

namespace plyfold {

class Step;

// The one cancellation source of a tutorial run, shared by every step of the run; none for the
// completion steps, which cannot be cancelled.
using CancellationSource = std::shared_ptr<engine::CancellationTokenSource>;

// The waits and step runs that the runner and the composite steps share. Every wait ends with a
// cancellation (OperationCanceledException) as soon as its token is cancelled: a cancelled
// tutorial never sits out a delay.
class StepWaits {
public:
    static engine::CancellationToken TokenOf(const CancellationSource& source) {
        return source ? source->Token() : engine::CancellationToken();
    }

    // Timer waits in real milliseconds, independent of frames and of the game's time scale; a
    // value below 1 means no wait.
    static engine::Task<void> Realtime(int32_t milliseconds, engine::CancellationToken token);
    // Waits of game time, advancing with the frames and the time scale; below 1 means no wait.
    static engine::Task<void> GameTime(int32_t milliseconds, engine::CancellationToken token);

    // The task's outcome, or a cancellation as soon as the token is cancelled, whether the task
    // itself watches the token or not (it then goes on by itself; a later failure of it is not
    // reported, it has been given up).
    template <class T>
    static engine::Task<T> UntilCanceled(engine::Task<T> task, engine::CancellationToken token) {
        if (task.IsCompleted() || !token.CanBeCanceled()) co_return co_await task;
        engine::TaskCompletionSource<T> outcome;
        engine::CancellationTokenRegistration registration =
            token.Register([outcome]() mutable { outcome.TrySetCanceled(); });
        // The task's own state is held weakly: its callback lives in it.
        task.OnCompleted([outcome, weak = std::weak_ptr(task.state())]() mutable {
            auto state = weak.lock();
            if (!state) return;
            try {
                outcome.TrySetResult(engine::Task<T>(state).GetResult());
            } catch (...) {
                outcome.TrySetException(std::current_exception());
            }
        });
        co_return co_await outcome.GetTask();
    }

    // Runs a step copy with the source, keeping the copy alive for as long as its run lasts, even
    // when nobody waits for it any more.
    static engine::Task<bool> RunCopy(std::shared_ptr<Step> copy, CancellationSource cancellation);

    // Whole seconds of game time since `since`, fractions dropped (the analytics durations).
    static int64_t WholeSecondsSince(double since);
};

}  // namespace plyfold
