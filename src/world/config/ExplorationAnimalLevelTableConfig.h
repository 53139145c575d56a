#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"

#include <cstdint>
#include <vector>

namespace plyfold {

// Exploration levels of animals: thresholds and reward factors by level.
struct ExplorationAnimalLevelTableConfig : public StaticGameConfig {
    std::vector<int32_t> exp;  // ascending thresholds
    std::vector<double> currencyMultiplier;
    std::vector<double> lootMultiplier;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("exp", exp);
        v.Field("currencyMultiplier", currencyMultiplier);
        v.Field("lootMultiplier", lootMultiplier);
    }
};

using ExplorationAnimalLevelTableConfigAsset = DataAsset<ExplorationAnimalLevelTableConfig>;

}  // namespace plyfold
