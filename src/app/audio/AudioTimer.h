#pragma once

#include <functional>

namespace plyfold {

// A one-shot countdown on game frame time for the sound manager's clip ends and cooldowns. Like
// the game's frame timers it fires once the counted time exceeds the interval, and a stopped
// timer never fires.
class AudioTimer {
public:
    AudioTimer(double interval, std::function<void()> action);

    // Counts dt seconds; runs the action when the interval is passed. False once finished.
    bool Tick(double dt);
    void Stop() { running_ = false; }
    bool running() const { return running_; }
    double interval() const { return interval_; }
    double currentTime() const { return current_; }

private:
    double interval_;
    double current_ = 0;
    bool running_ = true;
    std::function<void()> action_;
};

}  // namespace plyfold
