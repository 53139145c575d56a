#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"

#include <cstdint>
#include <string>

namespace plyfold {

// A map area and the camera zoom levels used in it.
struct BoxConfig : public StaticGameConfig {
    std::string templatePath;  // below the bundle folder "Box/"
    int32_t index = 0;         // 1 is the starting area
    float boxUnlockZoom = 0;
    float islandUnlockZoom = 0;
    float habitatUnlockZoom = 0;
    float habitatEvolveZoom = 0;
    float plyfoldCreateZoom = 0;
    float powerupRewardZoom = 0;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("templatePath", templatePath);
        v.Field("index", index);
        v.Field("boxUnlockZoom", boxUnlockZoom);
        v.Field("islandUnlockZoom", islandUnlockZoom);
        v.Field("habitatUnlockZoom", habitatUnlockZoom);
        v.Field("habitatEvolveZoom", habitatEvolveZoom);
        v.Field("plyfoldCreateZoom", plyfoldCreateZoom);
        v.Field("powerupRewardZoom", powerupRewardZoom);
    }
};

using BoxConfigAsset = DataAsset<BoxConfig>;

}  // namespace plyfold
