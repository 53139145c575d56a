#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "economy/BigIntegerWrapper.h"

#include <cstdint>
#include <string>

namespace plyfold {

struct AttributeEffectConfig;
struct UnlockConditionConfig;

// One material-box level: its effect, price and condition.
struct MaterialBoxConfig : public StaticGameConfig {
    int32_t level = 0;
    std::string effectId;    // the AttributeEffectConfig the level applies
    BigIntegerWrapper cost;  // coins
    std::string unlockId;

    // The rows of effectId and unlockId, looked up at every access; none when unknown or empty.
    const AttributeEffectConfig* effect() const;
    const UnlockConditionConfig* unlockCondition() const;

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
