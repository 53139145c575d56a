#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// Where a decoration may stand.
enum class DecoGroundType : int32_t {
    Default = 0,
    Sea = 1,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::DecoGroundType, Default, Sea)
