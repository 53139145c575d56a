#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "economy/BigIntegerWrapper.h"
#include "economy/config/PayoutIntervalCheck.h"

#include <cstdint>
#include <string>

namespace plyfold {

struct HabitatMultiplierConfig;
struct HabitatVisualConfig;
struct IslandConfig;

// A habitat: its unlock order, income and the prices of its unlock, upgrades and evolutions.
struct HabitatConfig : public StaticGameConfig {
    bool available = false;  // offered at all
    int32_t index = 0;       // 1-based unlock order
    float interval = PayoutIntervalCheck::DefaultInterval;  // seconds between two payouts; below 0 never pays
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

    // The records this one names, looked up at every access; none when the id is unknown (the table
    // logs it).
    const HabitatMultiplierConfig* multipliers() const;
    const HabitatVisualConfig* visualConfig() const;
    const IslandConfig* island() const;

    // Fields of the visual record; empty (0 for the slot) when it is missing.
    // The asset id is the habitat's asset set in the folder "Habitat".
    std::string assetId() const;
    std::string islandId() const;
    int32_t islandIndex() const;

    // Habitats are named by their visual record: its id + "_name"; every habitat shares the
    // description "habitat_desc". Empty when the visual record is missing.
    std::string displayName() const override;
    std::string desc() const override;
    // The fixed texts of the habitat pages, the same for every habitat.
    std::string upgradeName() const;
    std::string upgradeDesc() const;
    std::string evolutionName() const;
    std::string evolutionDesc() const;
    std::string evolutionLevel0Desc() const;
    std::string evolutionLevel0CompletedDesc() const;

    // Refuses an interval that would stop the income statistics (see PayoutIntervalCheck).
    void Initialize() override;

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
