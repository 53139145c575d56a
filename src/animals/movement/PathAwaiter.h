#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace plyfold {

// The awaitable side of one path request. The answer may come before the waiting routine has
// registered its continuation (the navigation queue answers within the frame); the routine then
// resumes at once instead of waiting for a wake-up that has already gone by.
class PathAwaiter {
public:
    PathAwaiter() : state_(std::make_shared<State>()) {}

    bool IsCompleted() const { return state_->isDone; }
    void GetResult() const {}
    // Stores e, marks the request done and resumes the waiting routine; only the first call counts.
    void Complete(std::exception_ptr e = nullptr) const {
        if (state_->isDone) return;
        state_->exception = std::move(e);
        state_->isDone = true;
        if (auto continuation = std::exchange(state_->continuation, nullptr)) continuation.resume();
    }

    bool await_ready() const noexcept { return state_->isDone; }
    bool await_suspend(std::coroutine_handle<> continuation) const noexcept {
        if (state_->isDone) return false;
        state_->continuation = continuation;
        return true;
    }
    void await_resume() const {
        if (state_->exception) std::rethrow_exception(state_->exception);
    }

private:
    struct State {
        bool isDone = false;
        std::exception_ptr exception;
        std::coroutine_handle<> continuation;
    };
    std::shared_ptr<State> state_;
};

}  // namespace plyfold
