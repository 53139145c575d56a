/*
 * Counts frame time towards an interval and raises the timer's events. TimerManager calls Update
 * on started timers; a false result tells it that the timer is finished, and it then calls
 * OnCompleted. Start and Stop only pass the timer to that manager, while Reset, AdvanceTime and
 * InstantComplete change the counters that the next Update reads.
 */
#include "economy/Timer.h"

#include "economy/TimerManager.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace plyfold {

namespace {
// Shorter intervals would fire a constructed timer every frame for nothing.
constexpr float kMinimumInterval = 0.02f;
}  // namespace

Timer::Timer() { ++_instance; }

Timer::Timer(float interval) : Timer(interval, 0) {}

Timer::Timer(float interval, int32_t repeatCount) : Timer() {
    // Only the constructors taking an interval apply the minimum; the static starters write the
    // field directly to get the exact value.
    _interval = std::max(kMinimumInterval, interval);
    _repeatCount = repeatCount;
}

std::string Timer::ToString() const {
    if (!_name.empty()) return _name;
    return engine::DemangledTypeName(typeid(*this).name());
}

void Timer::OnCompleted() { TimerComplete.Raise(*this); }

bool Timer::Update(double dt) {
    _currentTime += dt;
    _elapsedTime += dt;
    // Strict comparison: with an interval of 1, a count of exactly 1 does not fire yet. A count of
    // 2.5 fires twice, leaving 1.5 and then 0.5.
    if (_currentTime <= _interval) return true;
    for (;;) {
        _currentTime -= _interval;
        _elapsedCount += 1;
        TimerAction.Raise(*this);
        // Tested after the handlers ran, so a count they change is respected. A repeat count of 0
        // ends here after one firing, as 1 > 0.
        if (_repeatCount >= 0 && _elapsedCount > _repeatCount) return false;
        // Without a positive interval the loop would never use the time up.
        if (_interval <= 0) return false;
        if (_currentTime <= _interval) return true;
    }
}

void Timer::set_Delay(float value) {
    _delay = value;
    // With an interval of 5, a delay of 2 set on a fresh timer starts the count at -2, so the
    // first firing needs more than 7 seconds.
    _currentTime -= value;
}

void Timer::SetTimerAction(Handler action) {
    TimerAction.Clear();
    TimerAction.Add(std::move(action));
}

void Timer::Invoke() { TimerAction.Raise(*this); }

void Timer::Reset() {
    _elapsedCount = 0;
    _elapsedTime = 0;
    _currentTime = -static_cast<double>(_delay);
}

// While the scene unloads there is no timer service to register with, and nothing left to tick.
void Timer::Start() {
    if (TimerManager* manager = TimerManager::Instance()) manager->StartTimer(shared_from_this());
}

void Timer::Restart() {
    Reset();
    Start();
}

void Timer::Stop() {
    if (TimerManager* manager = TimerManager::Instance()) manager->StopTimer(shared_from_this());
}

void Timer::AdvanceTime(double dt) {
    _currentTime += dt;
    _elapsedTime += dt;
}

void Timer::InstantComplete() {
    // The count is already past the limit, so the firing forced by the next line is the last for a
    // non-negative repeat count.
    _elapsedCount = _repeatCount + 1;
    _currentTime = static_cast<double>(_interval) + 1;
}

Timer::Handler Timer::Calling(std::function<void()> action) {
    return [action = std::move(action)](Timer&) {
        if (action) action();
    };
}

std::shared_ptr<Timer> Timer::StartSimpleTimer(std::function<void()> action, float interval) {
    auto timer = std::make_shared<Timer>();
    timer->_interval = interval;
    timer->_repeatCount = 0;
    if (action) timer->TimerAction.Add(Calling(std::move(action)));
    timer->Start();
    return timer;
}

std::shared_ptr<Timer> Timer::StartSimpleTimerForever(std::function<void()> action, float interval) {
    // Callers must expect null here, since Update could not repeat without a positive interval.
    if (std::fabs(interval) < std::numeric_limits<float>::epsilon()) return nullptr;
    auto timer = std::make_shared<Timer>();
    timer->_interval = interval;
    timer->_repeatCount = -1;
    if (action) timer->TimerAction.Add(Calling(std::move(action)));
    timer->Start();
    return timer;
}

void Timer::StartOrResumeTimer(std::shared_ptr<Timer>& slot, std::function<void()> timerAction, float interval, bool loop,
                               bool resetInterval) {
    if (slot) {
        // The loop flag plays no part for an existing timer, which keeps its own repeat count.
        if (resetInterval) slot->_interval = interval;
        slot->SetTimerAction(Calling(std::move(timerAction)));
        slot->Start();
        return;
    }
    slot = loop ? StartSimpleTimerForever(std::move(timerAction), interval)
                : StartSimpleTimer(std::move(timerAction), interval);
}

}  // namespace plyfold
