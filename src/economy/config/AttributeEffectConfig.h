#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "economy/config/AttributeEffectOperation.h"
#include "economy/config/AttributeEffectTargetingType.h"
#include "economy/config/AttributeEffectType.h"

#include <string>
#include <vector>

namespace plyfold {

// One attribute effect: which attribute it changes, how and where, and its strength.
struct AttributeEffectConfig : public StaticGameConfig {
    std::string attribute;  // the target attribute's key
    AttributeEffectOperation operation = AttributeEffectOperation::Add;
    double value = 0;          // the base strength
    std::string levelTableId;  // a GachaAnimalEffectLevelTableConfig id; may be empty
    AttributeEffectTargetingType targetingType = AttributeEffectTargetingType::HabitatAll;
    std::string targetId;
    std::string tag;
    AttributeEffectType effectType = AttributeEffectType::Single;
    std::vector<std::string> compositeIds;  // the member effects of a composite effect

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("attribute", attribute);
        v.Field("operation", operation);
        v.Field("value", value);
        v.Field("levelTableId", levelTableId);
        v.Field("targetingType", targetingType);
        v.Field("targetId", targetId);
        v.Field("tag", tag);
        v.Field("effectType", effectType);
        v.Field("compositeIds", compositeIds);
    }
};

using AttributeEffectConfigAsset = DataAsset<AttributeEffectConfig>;

}  // namespace plyfold
