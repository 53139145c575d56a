/*
 * Sums frame times and gives up its action after the one firing.
 */
#include "app/audio/AudioTimer.h"

namespace plyfold {

AudioTimer::AudioTimer(double interval, std::function<void()> action) : interval_(interval), action_(std::move(action)) {}

bool AudioTimer::Tick(double dt) {
    if (!running_) return false;
    current_ += dt;
    if (current_ <= interval_) return true;
    running_ = false;
    // Held in a local, so the action may destroy this timer while it runs.
    auto action = std::move(action_);
    if (action) action();
    return false;
}

}  // namespace plyfold
