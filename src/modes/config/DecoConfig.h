#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "modes/config/DecoGroundType.h"

#include <cstdint>
#include <string>

namespace plyfold {

// A decoration.
struct DecoConfig : public StaticGameConfig {
    std::string type;  // a DecoType member name
    int32_t maxCount = 0;
    std::string assetId;  // key of its icon in the "Common" asset set "decoIcon"
    std::string templatePath;
    std::string iconRenderId;
    DecoGroundType groundType = DecoGroundType::Default;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("type", type);
        v.Field("maxCount", maxCount);
        v.Field("assetId", assetId);
        v.Field("templatePath", templatePath);
        v.Field("iconRenderId", iconRenderId);
        v.Field("groundType", groundType);
    }
};

using DecoConfigAsset = DataAsset<DecoConfig>;

}  // namespace plyfold
