#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "economy/BigIntegerWrapper.h"
#include "economy/config/PayoutIntervalCheck.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plyfold {

// The single global tuning record; remote configuration may overwrite any field by name at start-up.
struct GameFormulaConfig : public StaticGameConfig {
    BigIntegerWrapper startCoin;  // coins added once to a new save
    BigIntegerWrapper baseNormalAnimalCost;
    std::vector<int32_t> gachaAnimalUpgradeCost;  // card price of the next level, by current level
    int32_t baseHeartIncome = 0;
    float baseHeartIncomeInterval = 0;
    float baseDoubleHeartChance = 0;
    float autoCollectTime = 10;  // seconds before a ready heart bubble collects itself
    int32_t researchMaxTier = 0;
    int32_t researchTierUpgradeCost = 0;
    std::string researchTierUpgradeCostType;
    int64_t baseMaxOfflineRewardTime = 0;  // seconds
    int64_t minOfflineRewardTime = 0;      // seconds
    double offlineRewardAdBoostMultiplier = 0;
    double offlineRewardMultiplier = 0;
    int32_t baseMaterialBoxSize = 0;
    int32_t ratingPopupInterval = 0;       // seconds of device time
    int32_t explorationAdSpeedupTime = 0;  // seconds

    // Refuses a heart interval that would stop the income statistics (see PayoutIntervalCheck).
    void Initialize() override {
        baseHeartIncomeInterval = PayoutIntervalCheck::Checked(
            baseHeartIncomeInterval, PayoutIntervalCheck::DefaultInterval, "GameFormulaConfig.baseHeartIncomeInterval");
    }

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("startCoin", startCoin);
        v.Field("baseNormalAnimalCost", baseNormalAnimalCost);
        v.Field("gachaAnimalUpgradeCost", gachaAnimalUpgradeCost);
        v.Field("baseHeartIncome", baseHeartIncome);
        v.Field("baseHeartIncomeInterval", baseHeartIncomeInterval);
        v.Field("baseDoubleHeartChance", baseDoubleHeartChance);
        v.Field("autoCollectTime", autoCollectTime);
        v.Field("researchMaxTier", researchMaxTier);
        v.Field("researchTierUpgradeCost", researchTierUpgradeCost);
        v.Field("researchTierUpgradeCostType", researchTierUpgradeCostType);
        v.Field("baseMaxOfflineRewardTime", baseMaxOfflineRewardTime);
        v.Field("minOfflineRewardTime", minOfflineRewardTime);
        v.Field("offlineRewardAdBoostMultiplier", offlineRewardAdBoostMultiplier);
        v.Field("offlineRewardMultiplier", offlineRewardMultiplier);
        v.Field("baseMaterialBoxSize", baseMaterialBoxSize);
        v.Field("ratingPopupInterval", ratingPopupInterval);
        v.Field("explorationAdSpeedupTime", explorationAdSpeedupTime);
    }
};

using GameFormulaConfigAsset = DataAsset<GameFormulaConfig>;

}  // namespace plyfold
