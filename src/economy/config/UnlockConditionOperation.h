#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// How an unlock condition compares its progress with its target.
enum class UnlockConditionOperation : int32_t {
    Equal = 0,
    LessThan = 1,
    GreaterThan = 2,
    LessOrEqual = 3,
    GreaterOrEqual = 4,
    CompositeAll = 5,
    CompositeAny = 6,
    CompositeNone = 7,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::UnlockConditionOperation, Equal, LessThan, GreaterThan, LessOrEqual,
                     GreaterOrEqual, CompositeAll, CompositeAny, CompositeNone)
