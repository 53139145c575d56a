#pragma once

#include "engine/rx/Disposable.h"

#include <functional>

namespace plyfold {

// The countdowns of the feature pages, on the unscaled frame clock: a page's timer keeps running
// while the game's time scale is changed. Each reads the time left afresh at every tick (from the
// device clock, through `timeLeft`), so ticks that come late never make the text drift. The handle
// ends the countdown; pages put it into the group that owns it (a cell's, a showing's).
class Countdown {
public:
    using TimeLeft = std::function<double()>;
    using Tick = std::function<void(double secondsLeft)>;

    // Ticks on the whole seconds of the time left: the first after its fraction of a second (0 to
    // 999 ms), then one every second, each while time is left; `finished` once, when the time left
    // at the start has passed.
    static engine::rx::Disposable WholeSeconds(TimeLeft timeLeft, Tick tick, std::function<void()> finished);
    // A tick every 100 ms; the first tick whose time left is below zero is the last.
    static engine::rx::Disposable Every100Ms(TimeLeft timeLeft, Tick tick);
};

}  // namespace plyfold
