#pragma once

#include "engine/Engine.h"
#include "engine/tasks/Task.h"

#include <exception>
#include <functional>
#include <future>
#include <optional>
#include <utility>

namespace engine {

// Runs `work` on a worker thread and resumes the awaiting task on the main thread at the start of
// the next frame (through Engine::Post). The work must not touch main-thread state. Without a
// running engine (content tools) it runs at once on the calling thread.
//
// The worker is joined when the task's frame goes away, so a run that ends while work is under
// way (engine shutdown) never leaves a thread posting to a dead engine.
template <class T>
Task<T> RunInBackground(std::function<T()> work) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) co_return work();
    TaskCompletionSource<T> done;
    Task<T> result = done.GetTask();
    std::future<void> worker =
        std::async(std::launch::async, [engine, done = std::move(done), work = std::move(work)]() mutable {
            std::optional<T> value;
            std::exception_ptr error;
            try {
                value.emplace(work());
            } catch (...) {
                error = std::current_exception();
            }
            // The completion source moves into the posted work, so that only the main thread
            // ever touches it.
            engine->Post([done = std::move(done), value = std::move(value), error]() mutable {
                if (error)
                    done.TrySetException(error);
                else
                    done.TrySetResult(std::move(*value));
            });
        });
    co_return co_await result;
}

}  // namespace engine
