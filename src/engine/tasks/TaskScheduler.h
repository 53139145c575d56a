#pragma once

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

enum class DelayType { DeltaTime, UnscaledDeltaTime, Realtime };

// Resumes the tasks that wait for a frame, a delay or a condition. The engine runs its update
// pass after the components' Update and its end-of-frame pass after rendering; a wait that
// starts during a pass is looked at in the next frame at the earliest.
class TaskScheduler {
public:
    enum class Timing { Update, EndOfFrame };

    struct WaitNode {
        std::coroutine_handle<> handle;
        Timing timing = Timing::Update;
        int64_t registeredFrame = 0;
        int64_t resumeFrame = 0;  // resume when frameCount >= this
        double due = 0;           // delay deadline on the delay's clock
        DelayType clock = DelayType::DeltaTime;
        bool hasDue = false;
        std::function<bool()> ready;  // condition waits
        CancellationToken token;
        bool canceled = false;
        bool dead = false;  // the waiting frame went away
    };

    TaskScheduler();
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    static TaskScheduler& Current();
    static TaskScheduler* CurrentOrNull();

    std::shared_ptr<WaitNode> Register(WaitNode node);
    void RunPass(Timing timing);
    // A plain callback after `seconds` of real time (cancellation timers).
    void CallAfterRealtime(double seconds, std::function<void()> callback);
    size_t waitingCount() const;

    // Frees every suspended task frame (engine shutdown).
    void Shutdown();

    // The hook for task failures nobody observed; by default they are logged.
    static void SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler);
    static void ReportUnobserved(const std::exception_ptr& error);

private:
    bool IsDue(const WaitNode& n) const;
    std::vector<std::shared_ptr<WaitNode>> waits_;
    struct Timed {
        double due;
        std::function<void()> callback;
    };
    std::vector<Timed> realtimeCallbacks_;
};

namespace detail {
struct SchedulerAwaiter {
    TaskScheduler::WaitNode node;
    std::shared_ptr<TaskScheduler::WaitNode> registered;
    explicit SchedulerAwaiter(TaskScheduler::WaitNode n) : node(std::move(n)) {}
    SchedulerAwaiter(SchedulerAwaiter&&) = default;
    ~SchedulerAwaiter() {
        if (registered) registered->dead = true;
    }
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> h);
    void await_resume();
};
void DestroyAllTaskFrames();
size_t LiveTaskFrameCount();
}  // namespace detail

// co_await NextFrame(): resume in the next frame's update pass.
detail::SchedulerAwaiter NextFrame(CancellationToken token = {});
inline detail::SchedulerAwaiter Yield(CancellationToken token = {}) { return NextFrame(std::move(token)); }
// co_await EndOfFrame(): resume after this frame's rendering.
detail::SchedulerAwaiter EndOfFrame(CancellationToken token = {});
// co_await DelayFrame(n): resume n frames later (n >= 1).
detail::SchedulerAwaiter DelayFrame(int frames, CancellationToken token = {});
// co_await Delay(s): resume once `seconds` have passed on the chosen clock, never in the frame
// the wait started.
detail::SchedulerAwaiter Delay(double seconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {});
inline detail::SchedulerAwaiter Delay(double seconds, CancellationToken token) {
    return Delay(seconds, DelayType::DeltaTime, std::move(token));
}
// co_await WaitUntil(cond): resume in the first update pass where cond() is true (checked at
// once too: a true condition does not wait).
detail::SchedulerAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token = {});
detail::SchedulerAwaiter WaitWhile(std::function<bool()> condition, CancellationToken token = {});

}  // namespace engine
