#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"

#include <cstdint>
#include <string>

namespace plyfold {

// One tier of an exploration area.
struct ExplorationOptionConfig : public StaticGameConfig {
    int32_t tier = 0;
    int32_t slot = 0;    // exact number of animals sent
    float duration = 0;  // seconds
    float currencyMultiplier = 0;
    float lootMultiplier = 0;
    int32_t exp = 0;  // experience each animal gains on collection
    std::string areaId;
    std::string unlockId;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("tier", tier);
        v.Field("slot", slot);
        v.Field("duration", duration);
        v.Field("currencyMultiplier", currencyMultiplier);
        v.Field("lootMultiplier", lootMultiplier);
        v.Field("exp", exp);
        v.Field("areaId", areaId);
        v.Field("unlockId", unlockId);
    }
};

using ExplorationOptionConfigAsset = DataAsset<ExplorationOptionConfig>;

}  // namespace plyfold
