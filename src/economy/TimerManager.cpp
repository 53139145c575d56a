/*
 * Ticks the registered timers once per Update with the frame's delta. Starting and stopping only
 * queue a timer in the pending lists, which the next Update merges before it ticks, so handlers
 * may start or stop timers while the loop runs. A timer that reports its end is queued for removal
 * and then told that it completed.
 */
#include "economy/TimerManager.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>

namespace plyfold {

namespace {
using TimerList = std::vector<std::shared_ptr<ITimer>>;

bool Contains(const TimerList& list, const ITimer* t) {
    return std::any_of(list.begin(), list.end(), [t](const std::shared_ptr<ITimer>& e) { return e.get() == t; });
}
}  // namespace

void TimerManager::LogTimer(const char* what, const ITimer& t) const {
    if (!log) return;
    std::string text = t.ToString();
    if (!text.empty()) engine::Log::Info(what + text);
}

void TimerManager::StartTimer(const std::shared_ptr<ITimer>& t) {
    if (!t) return;
    t->set_Active(true);
    if (!Contains(timerList, t.get()) && !Contains(pendingAdd, t.get())) pendingAdd.push_back(t);
    // Takes back a removal queued earlier, so a stop followed by a start before the next Update
    // leaves the timer running.
    auto again = std::find(pendingRemove.begin(), pendingRemove.end(), t);
    if (again != pendingRemove.end()) pendingRemove.erase(again);
    LogTimer("Start timer: ", *t);
}

void TimerManager::StopTimer(const std::shared_ptr<ITimer>& t) {
    if (!t) return;
    pendingRemove.push_back(t);
    t->set_Active(false);
    LogTimer("Stop timer: ", *t);
}

bool TimerManager::IsTimerActive(const std::shared_ptr<ITimer>& t) const { return t && t->Active(); }

void TimerManager::StopAllTimers() {
    for (const auto& t : timerList) {
        t->set_Active(false);
        pendingRemove.push_back(t);
    }
}

void TimerManager::Update() {
    // Additions go in before removals, so a timer started and then stopped between two updates is
    // dropped without a tick.
    if (!pendingAdd.empty()) {
        timerList.insert(timerList.end(), pendingAdd.begin(), pendingAdd.end());
        pendingAdd.clear();
    }
    if (!pendingRemove.empty()) {
        TimerList kept;
        for (const auto& t : timerList)
            if (!Contains(pendingRemove, t.get()) && !Contains(kept, t.get())) kept.push_back(t);
        timerList = std::move(kept);
        pendingRemove.clear();
    }
    const double dt = engine::Time::deltaTime();
    // By index over a list only this loop changes: handlers touch the pending lists alone.
    for (size_t i = 0; i < timerList.size(); ++i) {
        std::shared_ptr<ITimer> t = timerList[i];
        // Stopped by a handler earlier in this same pass, so it must not tick again.
        if (Contains(pendingRemove, t.get())) continue;
        try {
            if (!t->Update(dt)) {
                LogTimer("timer completed: ", *t);
                // Queued and marked inactive before OnCompleted, so a completion handler that
                // starts the timer again can undo both.
                pendingRemove.push_back(t);
                t->set_Active(false);
                t->OnCompleted();
            }
        } catch (...) {
            // A throwing handler is logged and the remaining timers still get their tick.
            engine::ExceptionText failure = engine::DescribeException(std::current_exception());
            engine::Log::Error("Timer error: " + failure.message + " " + failure.stackTrace);
        }
    }
}

}  // namespace plyfold
