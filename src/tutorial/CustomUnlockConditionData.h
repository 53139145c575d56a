#pragma once

#include "economy/config/UnlockConditionType.h"

#include <cstdint>
#include <string>

namespace plyfold {

// A condition written into a tutorial or a step: either the id of an unlock-condition record
// (useConfig), or the condition itself (its type, target id and threshold). An empty target id
// means no condition.
struct CustomUnlockConditionData {
    bool useConfig = false;
    std::string targetId;
    UnlockConditionType type = UnlockConditionType::HabitatLevel;
    int32_t target = 0;

    CustomUnlockConditionData() = default;
    explicit CustomUnlockConditionData(std::string configId) : useConfig(true), targetId(std::move(configId)) {}
    CustomUnlockConditionData(UnlockConditionType type_, std::string targetId_, int32_t target_)
        : targetId(std::move(targetId_)), type(type_), target(target_) {}

    template <class V>
    void Fields(V& v) {
        v.Field("useConfig", useConfig);
        v.Field("targetId", targetId);
        v.Field("type", type);
        v.Field("target", target);
    }
};

}  // namespace plyfold
