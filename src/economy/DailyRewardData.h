#pragma once

#include <cstdint>

namespace plyfold {

// The saved state of one daily reward calendar.
struct DailyRewardData {
    // Days of the current level already claimed; the next claim is day idx + 1.
    int32_t idx = 0;
    int32_t level = 0;
    // Device time in unix seconds of the last claim; 0 when never claimed.
    double refreshTime = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("idx", idx);
        v.Field("level", level);
        v.Field("refreshTime", refreshTime);
    }
};

}  // namespace plyfold
