#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "foundation/DictionaryStringInt.h"

#include <cstdint>

namespace plyfold {

// One research tier: the level cap of each research listed at that tier.
struct ResearchSequenceConfig : public StaticGameConfig {
    int32_t order = 0;                     // the tier number
    DictionaryStringInt researchMaxLevel;  // research id to level cap, in stored order

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("order", order);
        v.Field("researchMaxLevel", researchMaxLevel);
    }
};

using ResearchSequenceConfigAsset = DataAsset<ResearchSequenceConfig>;

}  // namespace plyfold
