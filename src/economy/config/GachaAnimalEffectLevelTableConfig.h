#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"

#include <cstdint>
#include <vector>

namespace plyfold {

// Effect values and animal counts of a gacha animal by level (entry L - 1 is level L).
struct GachaAnimalEffectLevelTableConfig : public StaticGameConfig {
    std::vector<double> effects;
    std::vector<int32_t> animalCount;  // its length is the highest level

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("effects", effects);
        v.Field("animalCount", animalCount);
    }
};

using GachaAnimalEffectLevelTableConfigAsset = DataAsset<GachaAnimalEffectLevelTableConfig>;

}  // namespace plyfold
