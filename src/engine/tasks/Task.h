#pragma once

#include "engine/core/Exception.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Main-thread asynchronous work on C++20 coroutines. A function returning Task<T> runs at once
// up to its first wait and then resumes on the main thread when what it awaits is ready; its
// frame frees itself when it ends, whether or not anybody keeps the Task. A failure nobody
// observes (no await, no GetResult) is reported to TaskScheduler's unobserved-failure hook.
//
//     Task<int> LoadCount() { co_await Delay(1.0); co_return 3; }
//     Task<> Run() { int n = co_await LoadCount(); ... }
enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

template <class T = void>
class Task;

namespace detail {

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase();

    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    bool observed = false;
    bool forgotten = false;

    // A waiter is a suspended coroutine or a callback, resumed in order when the task ends.
    int AddWaiter(std::coroutine_handle<> handle);
    int AddCallback(std::function<void()> callback);
    void RemoveWaiter(int id);

    void SetError(std::exception_ptr e);
    void MarkSucceeded() { status = TaskStatus::Succeeded; }
    // Resumes every waiter; called once the status is final.
    void Finish();
    void ReportIfUnobserved();
    void RethrowIfFailed();

private:
    struct Waiter {
        int id;
        std::coroutine_handle<> handle;
        std::function<void()> callback;
    };
    std::vector<Waiter> waiters_;
    int nextId_ = 1;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    std::optional<T> value;
};
template <>
class TaskState<void> : public TaskStateBase {};

// Every live task frame, so that the engine can free frames that are still suspended when it
// shuts down (a task that waits forever).
void RegisterFrame(std::coroutine_handle<> h);
void UnregisterFrame(std::coroutine_handle<> h);

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            // Free the frame before the waiters run, so that nothing they do can reach it.
            auto st = h.promise().state;
            h.destroy();
            st->Finish();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->SetError(std::current_exception()); }
};

template <class T>
struct TaskPromise : PromiseBase<T> {
    TaskPromise() { RegisterFrame(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    ~TaskPromise() { UnregisterFrame(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& v) {
        this->state->value.emplace(std::forward<U>(v));
        this->state->MarkSucceeded();
    }
};

template <>
struct TaskPromise<void> : PromiseBase<void> {
    TaskPromise() { RegisterFrame(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    ~TaskPromise() { UnregisterFrame(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    Task<void> get_return_object();
    void return_void() { state->MarkSucceeded(); }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using value_type = T;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    bool valid() const { return state_ != nullptr; }
    TaskStatus Status() const { return state_ ? state_->status : TaskStatus::Succeeded; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    std::exception_ptr Exception() const { return state_ ? state_->error : nullptr; }

    // The result of a completed task; rethrows its failure. Counts as observing it.
    decltype(auto) GetResult() const {
        if (!state_) {
            if constexpr (std::is_void_v<T>) return;
            else throw InvalidOperationException("GetResult on an empty task");
        }
        if (state_->status == TaskStatus::Pending) throw InvalidOperationException("The task has not completed");
        state_->observed = true;
        state_->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) return (*state_->value);
    }

    // Nobody will await this task: a failure is reported to the unobserved-failure hook as soon
    // as it happens.
    void Forget() const {
        if (!state_) return;
        state_->forgotten = true;
        if (state_->status != TaskStatus::Pending) state_->ReportIfUnobserved();
    }

    // Runs the callback when the task ends (at once when it has).
    void OnCompleted(std::function<void()> callback) const {
        if (!state_ || state_->status != TaskStatus::Pending) {
            callback();
            return;
        }
        state_->AddCallback(std::move(callback));
    }

    struct Awaiter {
        std::shared_ptr<detail::TaskState<T>> st;
        int id = 0;
        Awaiter(std::shared_ptr<detail::TaskState<T>> s) : st(std::move(s)) {}  // NOLINT
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter() {
            // A frame destroyed while suspended here (engine shutdown) must not be resumed later.
            if (id && st && st->status == TaskStatus::Pending) st->RemoveWaiter(id);
        }
        bool await_ready() const noexcept { return !st || st->status != TaskStatus::Pending; }
        void await_suspend(std::coroutine_handle<> h) { id = st->AddWaiter(h); }
        decltype(auto) await_resume() {
            id = 0;
            if (!st) {
                if constexpr (std::is_void_v<T>) return;
                else throw InvalidOperationException("Awaiting an empty task");
            }
            st->observed = true;
            st->RethrowIfFailed();
            if constexpr (!std::is_void_v<T>) return T(*st->value);
        }
    };
    Awaiter operator co_await() const { return Awaiter(state_); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    static Task FromResult(U value) {
        auto s = std::make_shared<detail::TaskState<T>>();
        s->value.emplace(std::move(value));
        s->status = TaskStatus::Succeeded;
        return Task(std::move(s));
    }
    static Task FromException(std::exception_ptr e) {
        auto s = std::make_shared<detail::TaskState<T>>();
        s->SetError(std::move(e));
        return Task(std::move(s));
    }
    static Task FromCanceled() { return FromException(std::make_exception_ptr(OperationCanceledException())); }

    const std::shared_ptr<detail::TaskState<T>>& state() const { return state_; }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

inline Task<void> CompletedTask() {
    auto s = std::make_shared<detail::TaskState<void>>();
    s->status = TaskStatus::Succeeded;
    return Task<void>(std::move(s));
}

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() {
    return Task<T>(this->state);
}
inline Task<void> detail::TaskPromise<void>::get_return_object() { return Task<void>(this->state); }

// A task completed from outside a coroutine (a callback of a service, a button press).
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}
    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsCompleted() const { return state_->status != TaskStatus::Pending; }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        if (IsCompleted()) return false;
        state_->value.emplace(std::move(value));
        state_->MarkSucceeded();
        state_->Finish();
        return true;
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        if (IsCompleted()) return false;
        state_->MarkSucceeded();
        state_->Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr e) {
        if (IsCompleted()) return false;
        state_->SetError(std::move(e));
        state_->Finish();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

// Completes when every task has; rethrows the first failure (in list order) after all ended.
Task<void> WhenAll(std::vector<Task<void>> tasks);
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            results.push_back(co_await t);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    co_return results;
}

// Completes with the index of the first task to end (successfully or not).
template <class T>
Task<size_t> WhenAny(const std::vector<Task<T>>& tasks) {
    TaskCompletionSource<size_t> tcs;
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].IsCompleted()) {
            tcs.TrySetResult(i);
            break;
        }
    }
    if (!tcs.IsCompleted())
        for (size_t i = 0; i < tasks.size(); ++i) tasks[i].OnCompleted([tcs, i]() mutable { tcs.TrySetResult(i); });
    return tcs.GetTask();
}

}  // namespace engine
