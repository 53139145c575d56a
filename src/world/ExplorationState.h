#pragma once

#include "engine/core/EnumInfo.h"

namespace plyfold {

// Stored as its number.
enum class ExplorationState { Idle = 0, Exploring = 1 };

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::ExplorationState, Idle, Exploring)
