#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "world/config/PlyfoldAnimalFilter.h"

#include <cstdint>
#include <string>

namespace plyfold {

// An exploration area; the record id is the area id.
struct ExplorationAreaConfig : public StaticGameConfig {
    PlyfoldAnimalFilter filter;  // which animals may go
    float coinMultiplier = 0;
    float heartMultiplier = 0;
    std::string lootGachaId;
    std::string unlockId;         // empty means open
    int32_t speedUpInterval = 0;  // seconds between two video speed-ups

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("filter", filter);
        v.Field("coinMultiplier", coinMultiplier);
        v.Field("heartMultiplier", heartMultiplier);
        v.Field("lootGachaId", lootGachaId);
        v.Field("unlockId", unlockId);
        v.Field("speedUpInterval", speedUpInterval);
    }
};

using ExplorationAreaConfigAsset = DataAsset<ExplorationAreaConfig>;

}  // namespace plyfold
