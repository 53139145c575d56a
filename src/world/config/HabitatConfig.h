#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "economy/BigIntegerWrapper.h"

#include <cstdint>
#include <string>

namespace plyfold {

// A habitat: its unlock order, income and the prices of its unlock, upgrades and evolutions.
struct HabitatConfig : public StaticGameConfig {
    bool available = false;  // offered at all
    int32_t index = 0;       // 1-based unlock order
    float interval = 0;      // seconds between two payouts
    std::string incomeType;
    BigIntegerWrapper baseIncome;
    float incomeExponent = 0;
    BigIntegerWrapper unlockCost;  // paid in incomeUpgradeType
    std::string incomeUpgradeType;
    BigIntegerWrapper baseIncomeUpgradeCost;
    float incomeUpgradeExponent = 0;
    std::string multiplierConfigId;  // the HabitatMultiplierConfig of its evolutions
    std::string incomeMultiplierUpgradeType;
    BigIntegerWrapper baseMultiplierUpgradeCost;
    float multiplierUpgradeExponent = 0;
    std::string unlockRewardId;  // VirtualItemConfig granted once at unlock; empty for none
    std::string visualId;        // the HabitatVisualConfig

    // The asset id of the habitat's visual record (its asset set in the folder "Habitat"); empty when
    // the visual record is missing.
    std::string assetId() const;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("available", available);
        v.Field("index", index);
        v.Field("interval", interval);
        v.Field("incomeType", incomeType);
        v.Field("baseIncome", baseIncome);
        v.Field("incomeExponent", incomeExponent);
        v.Field("unlockCost", unlockCost);
        v.Field("incomeUpgradeType", incomeUpgradeType);
        v.Field("baseIncomeUpgradeCost", baseIncomeUpgradeCost);
        v.Field("incomeUpgradeExponent", incomeUpgradeExponent);
        v.Field("multiplierConfigId", multiplierConfigId);
        v.Field("incomeMultiplierUpgradeType", incomeMultiplierUpgradeType);
        v.Field("baseMultiplierUpgradeCost", baseMultiplierUpgradeCost);
        v.Field("multiplierUpgradeExponent", multiplierUpgradeExponent);
        v.Field("unlockRewardId", unlockRewardId);
        v.Field("visualId", visualId);
    }
};

using HabitatConfigAsset = DataAsset<HabitatConfig>;

}  // namespace plyfold
