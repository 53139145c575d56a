#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// How a kind of paper animal is priced.
enum class PlyfoldAnimalCostType : int32_t {
    Normal = 0,
    Free = 1,
    Fixed = 2,
    Merge = 3,
    Card = 4,
    Special = 5,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::PlyfoldAnimalCostType, Normal, Free, Fixed, Merge, Card, Special)
