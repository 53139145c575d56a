#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// The source of the engine's real time. The system clock is monotonic; the manual clock moves
// only when told, so tests step frames and time exactly. The manual clock also stands in for the
// wall clock and the boot clock while it is installed (see Engine), so offline time can be made
// by advancing it between a pause and a resume.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double NowSeconds() const = 0;  // monotonic seconds since an arbitrary start
};

class SystemClock final : public Clock {
public:
    double NowSeconds() const override;
};

class ManualClock final : public Clock {
public:
    // Starts at the given wall-clock time (Unix milliseconds) and boot-clock reading.
    explicit ManualClock(int64_t wallUnixMs = 1767225600000LL /* 2026-01-01 00:00 UTC */, int64_t bootMs = 3600000);
    double NowSeconds() const override { return seconds_; }

    void Advance(double seconds);
    // Moves only the wall clock (a device clock change; boot clock and frame time stay).
    void AdjustWallClock(double seconds);

    int64_t WallUnixMs() const;
    // The wall clock as date-time ticks (100 ns since 0001-01-01, UTC).
    int64_t WallUtcTicks() const;
    int64_t BootMs() const;

private:
    double seconds_ = 0;
    int64_t wallStartMs_;
    int64_t bootStartMs_;
    double wallAdjustMs_ = 0;
};

}  // namespace engine
