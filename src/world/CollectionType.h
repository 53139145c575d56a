#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// The tabs of the collection book.
enum class CollectionType : int32_t { plyfold = 0, decos = 1, sticker = 2, paper = 3, accessory = 4 };

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::CollectionType, plyfold, decos, sticker, paper, accessory)
