#pragma once

#include "data/GameSaveSection.h"
#include "economy/DailyRewardData.h"
#include "engine/core/OrderedMap.h"

#include <memory>
#include <string>

namespace plyfold {

// Save section of the daily reward calendars.
struct DailyRewardDataCollection : GameSaveSection {
    bool dailyAdRewardClaimed = false;
    // Id of today's advert reward record.
    std::string dailyAdId;
    // Calendar type to its state.
    engine::OrderedMap<std::string, std::shared_ptr<DailyRewardData>> dailyRewardData;

    template <class V>
    void Fields(V& v) {
        v.Field("dailyAdRewardClaimed", dailyAdRewardClaimed);
        v.Field("dailyAdId", dailyAdId);
        v.Field("dailyRewardData", dailyRewardData);
    }
};

}  // namespace plyfold
