#pragma once

#include "economy/ITimer.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plyfold {

// A frame-driven timer: counts frame time towards an interval and fires TimerAction each time
// the counted time strictly exceeds it, _repeatCount + 1 times (forever for a negative count),
// carrying the remainder, so one long frame fires it several times. TimerManager ticks the
// started timers with the scaled frame delta. Timers live in shared pointers (Start registers
// this very object).
//
// Buffs, crafting and power-up slots keep their timer in the save. The stored form has both the
// fields and the property names (`Delay`, `Interval`, `RepeatCount`, `CurrentTime`, `Active`);
// the property members are written from the same values and read straight back into them, so a
// saved timer comes back exactly as written whatever the order of the members. Counted time is
// kept in double precision: in single precision a frame's delta stops adding up once the count
// passes a few days, and long buffs and crafts would never end. Events are not saved; an owner
// re-attaches its action when it resumes a saved timer.
class Timer : public ITimer, public std::enable_shared_from_this<Timer> {
public:
    using Handler = std::function<void(Timer&)>;

    // Timers constructed so far.
    static inline int64_t _instance = 0;

    // Raised at every firing.
    engine::Event<Timer&> TimerAction;
    // Raised at completion.
    engine::Event<Timer&> TimerComplete;

    // Extra wait before the first firing.
    float _delay = 0;
    // Seconds between firings.
    float _interval = 0;
    // The timer fires _repeatCount + 1 times; -1 repeats forever.
    int32_t _repeatCount = 0;
    // Seconds counted towards the next firing; negative while a delay runs.
    double _currentTime = 0;
    int32_t _elapsedCount = 0;
    // Seconds of time received so far.
    double _elapsedTime = 0;
    // Carried and saved for the owner.
    std::string id;
    // The timer's text for log lines.
    std::string _name;
    // Set while the timer is started; the service ticks registered timers whatever it says.
    bool active = false;

    Timer();
    // The interval is at least 0.02 s.
    explicit Timer(float interval);
    Timer(float interval, int32_t repeatCount);
    ~Timer() override = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::string ToString() const override;
    void OnCompleted() override;
    bool Active() const override { return active; }
    void set_Active(bool value) override { active = value; }
    bool Update(double dt) override;

    float Delay() const { return _delay; }
    // Shifts the counted time by the new delay.
    void set_Delay(float value);
    float Interval() const { return _interval; }
    void set_Interval(float value) { _interval = value; }
    int32_t RepeatCount() const { return _repeatCount; }
    void set_RepeatCount(int32_t value) { _repeatCount = value; }
    double CurrentTime() const { return _currentTime; }
    void set_CurrentTime(double value) { _currentTime = value; }
    double TimeRemaining() const { return _interval - _currentTime; }
    int32_t ElapsedCount() const { return _elapsedCount; }
    double ElapsedTime() const { return _elapsedTime; }
    bool Completed() const { return _repeatCount >= 0 && _elapsedCount > _repeatCount; }

    // Replaces every handler of TimerAction.
    void SetTimerAction(Handler action);
    // Raises TimerAction now, without counting.
    void Invoke();
    void Reset();
    void Start();
    void Restart();
    void Stop();
    // Adds time without firing; the next Update fires as often as the added time covers.
    void AdvanceTime(double dt);
    // The next tick fires once more and finishes.
    void InstantComplete();

    // A started one-shot timer of exactly `interval` seconds (no minimum) that runs the action.
    static std::shared_ptr<Timer> StartSimpleTimer(std::function<void()> action, float interval);
    // The same, repeating forever; none for an interval of zero.
    static std::shared_ptr<Timer> StartSimpleTimerForever(std::function<void()> action, float interval);
    // Resumes the timer in the slot with a new action (and, with resetInterval, the interval),
    // keeping its counted time; an empty slot receives a new simple timer.
    static void StartOrResumeTimer(std::shared_ptr<Timer>& slot, std::function<void()> timerAction, float interval,
                                   bool loop = false, bool resetInterval = true);

    template <class V>
    void Fields(V& v) {
        v.Field("_delay", _delay);
        v.Field("_interval", _interval);
        v.Field("_repeatCount", _repeatCount);
        v.Field("_currentTime", _currentTime);
        v.Field("_elapsedCount", _elapsedCount);
        v.Field("_elapsedTime", _elapsedTime);
        v.Field("id", id);
        v.Field("_name", _name);
        v.Field("Delay", _delay);
        v.Field("Interval", _interval);
        v.Field("RepeatCount", _repeatCount);
        v.Field("CurrentTime", _currentTime);
        v.Field("Active", active);
    }

private:
    static Handler Calling(std::function<void()> action);
};

}  // namespace plyfold
