#pragma once

#include <cstdint>

namespace plyfold {

// One step of game time. In an offline report FrameDelta is the time spent away.
struct FrameStats {
    // The number of the step.
    int64_t FrameNum = 0;
    // Milliseconds since the previous emitted step.
    int64_t FrameDelta = 0;
    // Milliseconds of game time emitted so far.
    int64_t SimTime = 0;

    FrameStats() = default;
    FrameStats(int64_t frameNum, int64_t simTime, int64_t delta) : FrameNum(frameNum), FrameDelta(delta), SimTime(simTime) {}

    friend bool operator==(const FrameStats&, const FrameStats&) = default;
};

}  // namespace plyfold
