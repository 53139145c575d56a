#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"

#include <cstdint>
#include <string>

namespace plyfold {

// How a habitat looks and where it stands.
struct HabitatVisualConfig : public StaticGameConfig {
    std::string islandId;     // the IslandConfig that carries the habitat
    std::string assetId;      // the habitat's asset set
    int32_t islandIndex = 0;  // 1-based slot on its island

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("islandId", islandId);
        v.Field("assetId", assetId);
        v.Field("islandIndex", islandIndex);
    }
};

using HabitatVisualConfigAsset = DataAsset<HabitatVisualConfig>;

}  // namespace plyfold
