#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// The decoration categories; `DecoConfig::type` holds one of these member names, and the selection
// panel builds its tabs from "all" followed by them in this order.
enum class DecoType : int32_t {
    flower = 0,
    bush = 1,
    grass = 2,
    tree = 3,
    rock = 4,
    fence = 5,
    gadgets = 6,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::DecoType, flower, bush, grass, tree, rock, fence, gadgets)
