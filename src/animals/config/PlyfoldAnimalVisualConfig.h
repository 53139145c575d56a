#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"

#include <string>

namespace plyfold {

// How a kind of paper animal looks and which interactions it takes part in.
struct PlyfoldAnimalVisualConfig : public StaticGameConfig {
    std::string templatePath;  // its object template; the part before the last "/" names the bundle
    std::string groupId;
    std::string assetId;  // key of its icon and asset set
    std::string iconRenderId;
    std::string interactionId;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("templatePath", templatePath);
        v.Field("groupId", groupId);
        v.Field("assetId", assetId);
        v.Field("iconRenderId", iconRenderId);
        v.Field("interactionId", interactionId);
    }
};

using PlyfoldAnimalVisualConfigAsset = DataAsset<PlyfoldAnimalVisualConfig>;

}  // namespace plyfold
