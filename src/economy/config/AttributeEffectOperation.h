#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// How an attribute effect changes its attribute; applied in the order override, add, multiply.
enum class AttributeEffectOperation : int32_t {
    None = 0,
    Add = 1,
    AdditiveMultiplier = 2,
    CumulativeMultiplier = 3,
    Override = 4,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::AttributeEffectOperation, None, Add, AdditiveMultiplier, CumulativeMultiplier,
                     Override)
