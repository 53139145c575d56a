#pragma once

#include "engine/core/EnumInfo.h"

namespace plyfold {

// The three graphics quality levels; the saved settings keep the level as its int.
enum class GameQuantityLevel : int {
    Low = 0,
    Medium = 1,
    High = 2,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::GameQuantityLevel, Low, Medium, High)
