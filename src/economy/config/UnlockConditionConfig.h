#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "economy/BigIntegerWrapper.h"
#include "economy/config/UnlockConditionOperation.h"
#include "economy/config/UnlockConditionType.h"

#include <string>
#include <vector>

namespace plyfold {

// A condition that gates a feature: a measured quantity, what it is measured on and the target.
struct UnlockConditionConfig : public StaticGameConfig {
    UnlockConditionType type = UnlockConditionType::HabitatLevel;
    std::string targetId;  // a HabitatConfig id for the habitat condition types
    BigIntegerWrapper target;
    BigIntegerWrapper targetIncrement;  // added to target once per claimed achievement level
    BigIntegerWrapper subTarget;        // minimum exploration level of PlyfoldExplorationLevel
    std::vector<std::string> compositeIds;
    bool free = false;  // always holds
    UnlockConditionOperation operation = UnlockConditionOperation::GreaterOrEqual;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("type", type);
        v.Field("targetId", targetId);
        v.Field("target", target);
        v.Field("targetIncrement", targetIncrement);
        v.Field("subTarget", subTarget);
        v.Field("compositeIds", compositeIds);
        v.Field("free", free);
        v.Field("operation", operation);
    }
};

using UnlockConditionConfigAsset = DataAsset<UnlockConditionConfig>;

}  // namespace plyfold
