/*
 * Resumes suspended coroutines when their wait is over. The wait functions fill a node,
 * await_suspend passes it with the coroutine's handle to Register, and RunPass resumes the nodes
 * of its timing that are due or canceled; await_resume then throws if the wait was canceled. Timed
 * callbacks run at the start of the update pass, so a CancelAfter that fires there already ends
 * update waits in the same pass.
 */
#include "engine/tasks/TaskScheduler.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
TaskScheduler* g_current = nullptr;
// Kept outside the scheduler, so a failure can be reported even when no scheduler exists.
std::function<void(std::exception_ptr)> g_unobserved;

double ClockNow(DelayType type) {
    switch (type) {
        case DelayType::DeltaTime: return Time::time();
        case DelayType::UnscaledDeltaTime: return Time::unscaledTime();
        case DelayType::Realtime: return Time::realtimeSinceStartup();
    }
    return 0;
}
}  // namespace

TaskScheduler::TaskScheduler() {
    if (!g_current) g_current = this;
}

TaskScheduler::~TaskScheduler() {
    // Runs while g_current is still set, so destructors in the freed frames can still call
    // Current().
    Shutdown();
    if (g_current == this) g_current = nullptr;
}

TaskScheduler& TaskScheduler::Current() {
    if (!g_current) throw InvalidOperationException("No task scheduler is running: create an engine::Engine first.");
    return *g_current;
}

TaskScheduler* TaskScheduler::CurrentOrNull() { return g_current; }

std::shared_ptr<TaskScheduler::WaitNode> TaskScheduler::Register(WaitNode node) {
    node.registeredFrame = Time::frameCount();
    auto p = std::make_shared<WaitNode>(std::move(node));
    waits_.push_back(p);
    return p;
}

bool TaskScheduler::IsDue(const WaitNode& n) const {
    // Cancellation comes before the frame, time and condition checks, so a canceled wait ends in
    // the next pass of its timing.
    if (n.token.IsCancellationRequested()) return true;
    // An update wait does not end in the frame it was registered in, while an end-of-frame wait
    // may.
    if (Time::frameCount() <= n.registeredFrame && n.timing == Timing::Update) return false;
    if (Time::frameCount() < n.resumeFrame) return false;
    if (n.hasDue && ClockNow(n.clock) < n.due) return false;
    if (n.ready) {
        bool ok = false;
        try {
            ok = n.ready();
        } catch (...) {
            LogCaughtException(std::current_exception(), "task wait condition");
            // A condition that throws counts as not yet met and is asked again in the next pass.
            ok = false;
        }
        if (!ok) return false;
    }
    return true;
}

void TaskScheduler::RunPass(Timing timing) {
    if (timing == Timing::Update && !realtimeCallbacks_.empty()) {
        double now = Time::realtimeSinceStartup();
        // Due callbacks are collected first and run afterwards, because one of them may call
        // CallAfterRealtime and so change the list being walked.
        std::vector<std::function<void()>> due;
        std::erase_if(realtimeCallbacks_, [&](Timed& t) {
            if (t.due > now) return false;
            due.push_back(std::move(t.callback));
            return true;
        });
        for (auto& cb : due) {
            try {
                cb();
            } catch (...) {
                LogCaughtException(std::current_exception(), "timed callback");
            }
        }
    }
    if (waits_.empty()) return;
    // Only waits that existed when the pass began are looked at; waits started by resumed
    // tasks wait for a later pass.
    std::vector<std::shared_ptr<WaitNode>> current;
    current.swap(waits_);
    std::vector<std::shared_ptr<WaitNode>> ready;
    ready.reserve(current.size());
    for (auto& n : current) {
        if (n->dead) continue;
        if (n->timing == timing && IsDue(*n)) {
            ready.push_back(std::move(n));
        } else {
            // Waits that are not due go back in their old order before any coroutine resumes, so
            // new waits line up behind them.
            waits_.push_back(std::move(n));
        }
    }
    for (auto& n : ready) {
        if (n->dead) continue;  // an earlier resumption ended this frame
        // Read again here because a coroutine resumed earlier in this loop may have canceled the
        // token after the wait was found due.
        n->canceled = n->token.IsCancellationRequested();
        auto h = n->handle;
        // The coroutine may run to its end and free its frame inside resume, so the node gives up
        // the handle first.
        n->handle = nullptr;
        h.resume();
    }
}

void TaskScheduler::CallAfterRealtime(double seconds, std::function<void()> callback) {
    realtimeCallbacks_.push_back({Time::realtimeSinceStartup() + seconds, std::move(callback)});
}

size_t TaskScheduler::waitingCount() const {
    size_t n = 0;
    for (auto& w : waits_)
        if (!w->dead) ++n;
    return n;
}

void TaskScheduler::Shutdown() {
    // Waits are marked dead and both lists emptied before the frames are destroyed, so that the
    // lists hold no handle to a freed frame.
    for (auto& w : waits_) w->dead = true;
    waits_.clear();
    realtimeCallbacks_.clear();
    detail::DestroyAllTaskFrames();
}

void TaskScheduler::SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler) {
    g_unobserved = std::move(handler);
}

void TaskScheduler::ReportUnobserved(const std::exception_ptr& error) {
    if (g_unobserved) {
        g_unobserved(error);
        return;
    }
    LogCaughtException(error, "an unobserved task");
}

bool detail::SchedulerAwaiter::await_ready() const {
    // With a token already canceled the coroutine does not suspend, and await_resume throws at
    // once.
    if (node.token.IsCancellationRequested()) return true;
    // A condition that already holds does not wait.
    return node.ready && !node.hasDue && node.resumeFrame == 0 && node.ready();
}

void detail::SchedulerAwaiter::await_suspend(std::coroutine_handle<> h) {
    node.handle = h;
    registered = TaskScheduler::Current().Register(std::move(node));
}

void detail::SchedulerAwaiter::await_resume() {
    // After a suspension the node has been moved away, so the flag set by RunPass decides; without
    // one the token is asked directly.
    bool canceled = registered ? registered->canceled : node.token.IsCancellationRequested();
    registered.reset();
    if (canceled) throw OperationCanceledException();
}

detail::SchedulerAwaiter NextFrame(CancellationToken token) {
    TaskScheduler::WaitNode n;
    n.token = std::move(token);
    return detail::SchedulerAwaiter(std::move(n));
}

detail::SchedulerAwaiter EndOfFrame(CancellationToken token) {
    TaskScheduler::WaitNode n;
    n.timing = TaskScheduler::Timing::EndOfFrame;
    n.token = std::move(token);
    return detail::SchedulerAwaiter(std::move(n));
}

detail::SchedulerAwaiter DelayFrame(int frames, CancellationToken token) {
    TaskScheduler::WaitNode n;
    // At frame 10, a count of 3 resumes in frame 13; 0 and negative counts act as 1 and give frame
    // 11.
    n.resumeFrame = Time::frameCount() + std::max(1, frames);
    n.token = std::move(token);
    return detail::SchedulerAwaiter(std::move(n));
}

detail::SchedulerAwaiter Delay(double seconds, DelayType type, CancellationToken token) {
    TaskScheduler::WaitNode n;
    n.hasDue = true;
    n.clock = type;
    // The due time is fixed when Delay is called, not when its result is awaited.
    n.due = ClockNow(type) + seconds;
    n.token = std::move(token);
    return detail::SchedulerAwaiter(std::move(n));
}

detail::SchedulerAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token) {
    TaskScheduler::WaitNode n;
    n.ready = std::move(condition);
    n.token = std::move(token);
    return detail::SchedulerAwaiter(std::move(n));
}

detail::SchedulerAwaiter WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return WaitUntil([c = std::move(condition)] { return !c(); }, std::move(token));
}

}  // namespace engine
