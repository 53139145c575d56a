#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "economy/BigIntegerWrapper.h"

#include <cstdint>
#include <string>

namespace plyfold {

// One material-box level: its effect, price and condition.
struct MaterialBoxConfig : public StaticGameConfig {
    int32_t level = 0;
    std::string effectId;    // the AttributeEffectConfig the level applies
    BigIntegerWrapper cost;  // coins
    std::string unlockId;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("level", level);
        v.Field("effectId", effectId);
        v.Field("cost", cost);
        v.Field("unlockId", unlockId);
    }
};

using MaterialBoxConfigAsset = DataAsset<MaterialBoxConfig>;

}  // namespace plyfold
