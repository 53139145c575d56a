#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"

#include <vector>

namespace plyfold {

// A habitat's income multipliers by evolution level.
struct HabitatMultiplierConfig : public StaticGameConfig {
    std::vector<float> increment;   // the gain shown for the evolution from level k to k + 1
    std::vector<float> multiplier;  // the income multiplier at evolution level k

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("increment", increment);
        v.Field("multiplier", multiplier);
    }
};

using HabitatMultiplierConfigAsset = DataAsset<HabitatMultiplierConfig>;

}  // namespace plyfold
