#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// The cell layout of a shop package.
enum class ShopCellType : int32_t {
    vertical = 0,
    table = 1,
    special = 2,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::ShopCellType, vertical, table, special)
