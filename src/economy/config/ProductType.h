#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// The store's kinds of product.
enum class ProductType : int32_t {
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::ProductType, Consumable, NonConsumable, Subscription)
