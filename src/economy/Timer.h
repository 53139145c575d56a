#pragma once

#include <cstdint>
#include <string>

namespace plyfold {

// A frame-driven timer as the save record keeps it (buffs, crafting and power-up slots keep their
// progress across runs). The stored form has both the fields and the property names (`Delay`,
// `Interval`, `RepeatCount`, `CurrentTime`, `Active`); the property members are written from the
// same values and read back into them, so a saved timer comes back exactly as written.
class Timer {
public:
    // Extra wait before the first firing.
    float _delay = 0;
    // Seconds between firings.
    float _interval = 0;
    // The timer fires _repeatCount + 1 times; -1 repeats forever.
    int32_t _repeatCount = 0;
    // Seconds counted towards the next firing; negative while a delay runs.
    float _currentTime = 0;
    int32_t _elapsedCount = 0;
    float _elapsedTime = 0;
    // Carried and saved for the owner.
    std::string id;
    // The timer's text for log lines.
    std::string _name;
    bool active = false;

    Timer() = default;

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
};

}  // namespace plyfold
