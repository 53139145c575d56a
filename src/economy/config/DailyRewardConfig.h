#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"

#include <cstdint>
#include <string>

namespace plyfold {

struct VirtualItemConfig;

// One reward of one day of a daily calendar.
struct DailyRewardConfig : public StaticGameConfig {
    int32_t day = 0;  // 1-based; -1 for the daily advert reward pool
    int32_t level = 0;
    std::string itemId;  // the VirtualItemConfig granted
    std::string type;    // the calendar

    // The reward record, looked up at every call; none for an unknown id.
    const VirtualItemConfig* itemConfig() const;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("day", day);
        v.Field("level", level);
        v.Field("itemId", itemId);
        v.Field("type", type);
    }
};

using DailyRewardConfigAsset = DataAsset<DailyRewardConfig>;

}  // namespace plyfold
