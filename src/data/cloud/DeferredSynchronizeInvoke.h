#pragma once

#include <any>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

namespace engine {
class Engine;
}

namespace plyfold {

// Runs calls on the main thread (the thread that created the invoker): at once when the caller is
// on it, otherwise queued for the main thread while the caller waits for the result. Game state
// belongs to the main thread, so results of outside services go through here before they touch it.
//
// The queue drains in ProcessQueue. A call queued from another thread also asks the engine that
// was running when the invoker was made to drain it at the start of its next frame, so the waiting
// thread is never left hanging; destroying the invoker releases any caller still waiting (its
// EndInvoke throws engine::OperationCanceledException). An invoker must not outlive that engine.
class DeferredSynchronizeInvoke {
public:
    // One call: the function (its arguments bound in), its result and whether it has run.
    class AsyncResult {
    public:
        bool IsCompleted() const;
        bool CompletedSynchronously() const;
        // The function's result; empty until completed (and for functions without one).
        std::any AsyncState() const;

    private:
        friend class DeferredSynchronizeInvoke;
        explicit AsyncResult(std::function<std::any()> method) : method_(std::move(method)) {}
        void Run(bool synchronously);
        void Abandon();
        // Waits on the call's handle (a manual-reset event, not signalled until the call has run).
        void Wait();

        std::function<std::any()> method_;
        mutable std::mutex mutex_;
        std::condition_variable signalled_;
        bool completed_ = false;
        bool completedSynchronously_ = false;
        bool abandoned_ = false;
        std::any state_;
        std::exception_ptr error_;
    };

    DeferredSynchronizeInvoke();
    ~DeferredSynchronizeInvoke();
    DeferredSynchronizeInvoke(const DeferredSynchronizeInvoke&) = delete;
    DeferredSynchronizeInvoke& operator=(const DeferredSynchronizeInvoke&) = delete;

    // The calling thread is not the main thread.
    bool InvokeRequired() const;

    // Runs the function on the main thread and returns its result; a failure of the function
    // reaches the caller.
    std::any Invoke(std::function<std::any()> method);
    // The same for any callable and its arguments, with the callable's own result type.
    template <class F, class... Args>
    auto Invoke(F&& method, Args&&... args) {
        using R = std::invoke_result_t<F&, Args&...>;
        auto bound = [fn = std::forward<F>(method), ... a = std::forward<Args>(args)]() mutable -> std::any {
            if constexpr (std::is_void_v<R>) {
                std::invoke(fn, a...);
                return {};
            } else {
                return std::any(std::invoke(fn, a...));
            }
        };
        std::any result = Invoke(std::function<std::any()>(std::move(bound)));
        if constexpr (!std::is_void_v<R>) return std::any_cast<R>(std::move(result));
    }

    // The two halves of Invoke: BeginInvoke runs the call at once on the main thread and queues it
    // from any other; EndInvoke waits until it has run and returns its result (or rethrows its
    // failure).
    std::shared_ptr<AsyncResult> BeginInvoke(std::function<std::any()> method);
    std::any EndInvoke(const std::shared_ptr<AsyncResult>& result);

    // Runs the queued calls, on the main thread only (elsewhere it throws
    // engine::InvalidOperationException naming both threads).
    void ProcessQueue();

private:
    struct Shared {
        std::mutex mutex;
        std::deque<std::shared_ptr<AsyncResult>> toExecute;
        std::thread::id mainThread;
        engine::Engine* engine = nullptr;
        bool closed = false;
    };
    static void Drain(Shared& shared);

    std::shared_ptr<Shared> shared_;
};

}  // namespace plyfold
