#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "economy/config/PowerupType.h"
#include "economy/config/VirtualItemCostType.h"

#include <cstdint>
#include <string>

namespace plyfold {

struct UnlockConditionConfig;

// A timed power-up reward slot and its world pickup.
struct PowerupRewardConfig : public StaticGameConfig {
    float interval = 0;        // the cycle in seconds; below 0 always collectable, 0 once
    std::string currencyType;  // "COIN" or "HEART"
    double multiplier = 0;     // the reward in seconds of income
    VirtualItemCostType costType = VirtualItemCostType::Free;
    PowerupType powerupType = PowerupType::Box;
    int32_t markerId = 0;
    int32_t areaId = 0;
    bool sea = false;
    bool visual = false;
    std::string templatePath;
    std::string unlockConditionId;
    bool rewardOnUnlock = false;
    std::string icon;  // icon id for the icon lookup

    // The condition record that starts the slot; none without an id, or for one the table lacks (logged).
    const UnlockConditionConfig* unlockCondition() const;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("interval", interval);
        v.Field("currencyType", currencyType);
        v.Field("multiplier", multiplier);
        v.Field("costType", costType);
        v.Field("powerupType", powerupType);
        v.Field("markerId", markerId);
        v.Field("areaId", areaId);
        v.Field("sea", sea);
        v.Field("visual", visual);
        v.Field("templatePath", templatePath);
        v.Field("unlockConditionId", unlockConditionId);
        v.Field("rewardOnUnlock", rewardOnUnlock);
        v.Field("icon", icon);
    }
};

using PowerupRewardConfigAsset = DataAsset<PowerupRewardConfig>;

}  // namespace plyfold
