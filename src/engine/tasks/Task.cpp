/*
 * Keeps the outcome and the waiters of a task, plus a registry of live coroutine frames. Once the
 * status is set, Finish wakes the waiters in order. A failure nobody observed goes to the
 * scheduler's hook, from Finish if the task was forgotten, else when its state is destroyed.
 */
#include "engine/tasks/Task.h"

#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <unordered_set>

namespace engine::detail {
namespace {
struct HandleHash {
    size_t operator()(std::coroutine_handle<> h) const noexcept { return std::hash<void*>()(h.address()); }
};
std::unordered_set<std::coroutine_handle<>, HandleHash>& frames() {
    static std::unordered_set<std::coroutine_handle<>, HandleHash> f;
    return f;
}
}  // namespace

void RegisterFrame(std::coroutine_handle<> h) { frames().insert(h); }
void UnregisterFrame(std::coroutine_handle<> h) { frames().erase(h); }

void DestroyAllTaskFrames() {
    // Destroying a frame runs the destructors of its locals, which may end other frames'
    // waits; take one frame at a time until none is left.
    while (!frames().empty()) {
        auto h = *frames().begin();
        // Taken out before the destroy, and begin() is asked anew each round, because destroying a
        // frame can change the set; the promise's own UnregisterFrame then finds nothing to erase.
        frames().erase(frames().begin());
        h.destroy();
    }
}

size_t LiveTaskFrameCount() { return frames().size(); }

TaskStateBase::~TaskStateBase() {
    if (status == TaskStatus::Faulted && !observed) {
        // An exception leaving a destructor would terminate the program, so one thrown by the hook
        // is dropped.
        try {
            TaskScheduler::ReportUnobserved(error);
        } catch (...) {
        }
    }
}

int TaskStateBase::AddWaiter(std::coroutine_handle<> handle) {
    int id = nextId_++;
    waiters_.push_back({id, handle, nullptr});
    return id;
}

int TaskStateBase::AddCallback(std::function<void()> callback) {
    int id = nextId_++;
    waiters_.push_back({id, nullptr, std::move(callback)});
    observed = true;  // the callback's owner looks at the outcome
    return id;
}

void TaskStateBase::RemoveWaiter(int id) {
    auto it = std::find_if(waiters_.begin(), waiters_.end(), [id](const Waiter& w) { return w.id == id; });
    if (it != waiters_.end()) waiters_.erase(it);
}

void TaskStateBase::SetError(std::exception_ptr e) {
    error = std::move(e);
    status = TaskStatus::Faulted;
    // Rethrowing is how the stored exception's type is found. A canceled task keeps its error, so
    // awaiting it still throws, but it is not reported as unobserved.
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        status = TaskStatus::Canceled;
    } catch (...) {
    }
}

void TaskStateBase::Finish() {
    if (forgotten) ReportIfUnobserved();
    // From here on the loop uses only the local list, so a waiter may drop the last reference to
    // this state.
    auto pending = std::move(waiters_);
    waiters_.clear();
    for (auto& w : pending) {
        if (w.handle) {
            w.handle.resume();
        } else if (w.callback) {
            try {
                w.callback();
            } catch (...) {
                LogCaughtException(std::current_exception(), "task continuation");
            }
        }
    }
}

void TaskStateBase::ReportIfUnobserved() {
    if (status == TaskStatus::Faulted && !observed) {
        observed = true;
        TaskScheduler::ReportUnobserved(error);
    }
}

void TaskStateBase::RethrowIfFailed() {
    if (error) std::rethrow_exception(error);
}

}  // namespace engine::detail

namespace engine {

// Awaiting in turn adds no delay, since the tasks are already running: ones of 1 and 3 seconds
// started together end after 3.
Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace engine
