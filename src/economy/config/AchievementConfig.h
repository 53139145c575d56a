#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"

#include <cstdint>
#include <string>

namespace plyfold {

struct UnlockConditionConfig;

// A levelled achievement over an unlock condition.
struct AchievementConfig : public StaticGameConfig {
    int32_t rewardCurrencyValue = 0;  // gems per claimed level
    std::string unlockId;             // the measured UnlockConditionConfig
    int32_t maxLevel = 0;

    // The measured condition record; none without an id, or for one the table lacks (logged).
    const UnlockConditionConfig* unlockConditionConfig() const;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("rewardCurrencyValue", rewardCurrencyValue);
        v.Field("unlockId", unlockId);
        v.Field("maxLevel", maxLevel);
    }
};

using AchievementConfigAsset = DataAsset<AchievementConfig>;

}  // namespace plyfold
