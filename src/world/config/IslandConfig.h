#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"

#include <cstdint>
#include <string>

namespace plyfold {

// An island on a map area's landmark.
struct IslandConfig : public StaticGameConfig {
    std::string templatePath;
    int32_t index = 0;  // 1-based island slot
    std::string boxId;  // the BoxConfig of its map area

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("templatePath", templatePath);
        v.Field("index", index);
        v.Field("boxId", boxId);
    }
};

using IslandConfigAsset = DataAsset<IslandConfig>;

}  // namespace plyfold
