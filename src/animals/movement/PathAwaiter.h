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
    PathAwaiter(const PathAwaiter& other) : state_(other.state_) {}
    PathAwaiter& operator=(const PathAwaiter& other) {
        state_ = other.state_;
        return *this;
    }
    // The awaiter a routine waits on lives in that routine's frame: when the frame goes (the
    // routine destroyed while it waits, as at shutdown), a later answer or cancellation must not
    // resume it.
    ~PathAwaiter() {
        if (suspended_ && state_ && state_->continuation == suspendedOn_) state_->continuation = nullptr;
    }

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
        suspended_ = true;
        suspendedOn_ = continuation;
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
    // This copy is the one a routine suspended on (copies share the state, not this).
    mutable bool suspended_ = false;
    mutable std::coroutine_handle<> suspendedOn_;
};

}  // namespace plyfold
