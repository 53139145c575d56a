#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// The kinds of a price, as bit flags.
enum class VirtualItemCostType : int32_t {
    Free = 0,
    Currency = 1,
    Animal = 2,
    Video = 4,
    IAP = 8,
    Unpurchasable = 16,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::VirtualItemCostType, Free, Currency, Animal, Video, IAP, Unpurchasable)
