#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"

#include <cstdint>
#include <string>

namespace plyfold {

struct AttributeEffectConfig;

// One research item: its effect and the flat price of a level.
struct ResearchConfig : public StaticGameConfig {
    std::string effectId;  // an AttributeEffectConfig id
    int32_t maxLevel = 0;
    int32_t cost = 0;
    std::string costType;  // currency key of the price
    std::string iconId;

    // The effect record, looked up at every call; none for an unknown id.
    const AttributeEffectConfig* effectConfig() const;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("effectId", effectId);
        v.Field("maxLevel", maxLevel);
        v.Field("cost", cost);
        v.Field("costType", costType);
        v.Field("iconId", iconId);
    }
};

using ResearchConfigAsset = DataAsset<ResearchConfig>;

}  // namespace plyfold
