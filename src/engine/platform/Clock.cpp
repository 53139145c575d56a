/*
 * Supplies real time from the steady clock, and hand-driven time whose wall and boot readings
 * derive from one count of advanced seconds plus a separate wall-clock shift.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

double SystemClock::NowSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

ManualClock::ManualClock(int64_t wallUnixMs, int64_t bootMs) : wallStartMs_(wallUnixMs), bootStartMs_(bootMs) {}

void ManualClock::Advance(double seconds) {
    // Zero, negative and NaN steps are ignored, so frame and boot time never run backwards.
    if (seconds > 0) seconds_ += seconds;
}

// Unlike Advance, this takes negative values too.
void ManualClock::AdjustWallClock(double seconds) { wallAdjustMs_ += seconds * 1000.0; }

int64_t ManualClock::WallUnixMs() const {
    // The sum is rounded once, so fractions add up: 0.4 ms advanced and 0.4 ms adjusted give 1 ms,
    // not 0.
    return wallStartMs_ + static_cast<int64_t>(std::llround(seconds_ * 1000.0 + wallAdjustMs_));
}

int64_t ManualClock::WallUtcTicks() const {
    constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
    // Rounding happens at tick precision: 1.2345678 s adds 12345678 ticks here, but 1235 ms in
    // WallUnixMs.
    return kUnixEpochTicks + wallStartMs_ * 10000 + static_cast<int64_t>(std::llround((seconds_ * 1000.0 + wallAdjustMs_) * 10000.0));
}

int64_t ManualClock::BootMs() const { return bootStartMs_ + static_cast<int64_t>(std::llround(seconds_ * 1000.0)); }

}  // namespace engine
