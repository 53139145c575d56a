#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// The kinds of collectable paint tools.
enum class PaintToolType : int32_t {
    Sticker = 0,
    Paper = 1,
    Equipment = 2,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::PaintToolType, Sticker, Paper, Equipment)
