#pragma once

#include "engine/core/Exception.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/LambdaObserver.h"
#include "engine/rx/Observable.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace engine::rx {

namespace detail {
template <class T>
struct AwaitableState {
    TaskCompletionSource<T> completion;
    std::optional<T> last;
    Disposable subscription;
    CancellationTokenRegistration registration;
    bool done = false;

    // Ends the subscription and the cancellation hook once the task is decided.
    void Finish() {
        done = true;
        Disposable sub = std::move(subscription);
        sub.Dispose();
        registration.Dispose();
    }
};
}  // namespace detail

// A stream as a task: its last value once it completes, or with `useFirstValue` its first value
// (the subscription then ends at once). An error faults the task, a completion without any value
// faults it with InvalidOperationException, and a cancelled token cancels it and ends the
// subscription, so a wait for a stream can always be given up.
template <class T>
Task<T> ToAwaitable(const Observable<T>& source, CancellationToken token = {}, bool useFirstValue = false) {
    auto state = std::make_shared<detail::AwaitableState<T>>();
    Task<T> task = state->completion.GetTask();
    if (token.IsCancellationRequested()) {
        state->completion.TrySetCanceled();
        return task;
    }
    std::weak_ptr<detail::AwaitableState<T>> weak = state;
    Disposable handle = source.Subscribe(MakeObserver<T>(
        [state, useFirstValue](const T& value) {
            if (state->done) return;
            if (!useFirstValue) {
                state->last = value;
                return;
            }
            state->Finish();
            state->completion.TrySetResult(value);
        },
        [state](std::exception_ptr error) {
            if (state->done) return;
            state->Finish();
            state->completion.TrySetException(error);
        },
        [state] {
            if (state->done) return;
            state->Finish();
            if (state->last) {
                state->completion.TrySetResult(std::move(*state->last));
            } else {
                state->completion.TrySetException(
                    std::make_exception_ptr(InvalidOperationException("[Rx] The stream completed without a value")));
            }
        }));
    if (state->done) {
        handle.Dispose();  // decided while subscribing
        return task;
    }
    state->subscription = std::move(handle);
    if (token.CanBeCanceled()) {
        state->registration = token.Register([weak] {
            auto s = weak.lock();
            if (!s || s->done) return;
            s->Finish();
            s->completion.TrySetCanceled();
        });
    }
    return task;
}

}  // namespace engine::rx
