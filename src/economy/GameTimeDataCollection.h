#pragma once

#include "data/GameSaveSection.h"

#include <cstdint>

namespace plyfold {

// Save section of game time; all zero in a new save.
struct GameTimeDataCollection : GameSaveSection {
    // Seconds on the boot clock at the last synchronisation.
    double timeSinceBoot = 0;
    // Device time at the last synchronisation, in seconds since 1970-01-01 UTC.
    double deviceTime = 0;
    // The last write of the record as packed date-time ticks (bit 62 marks universal time).
    int64_t lastOnlineDateTime = 0;
    // Milliseconds of played time over all runs.
    int64_t accumulatedSessionTime = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("timeSinceBoot", timeSinceBoot);
        v.Field("deviceTime", deviceTime);
        v.Field("lastOnlineDateTime", lastOnlineDateTime);
        v.Field("accumulatedSessionTime", accumulatedSessionTime);
    }
};

}  // namespace plyfold
