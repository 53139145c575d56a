#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// The shop page tab a package is listed on.
enum class ShopPackageTab : int32_t {
    Package = 0,
    Gem = 1,
    Item = 2,
    Event = 3,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::ShopPackageTab, Package, Gem, Item, Event)
