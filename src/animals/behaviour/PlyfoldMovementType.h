#pragma once

#include "engine/core/EnumInfo.h"

namespace plyfold {

// Default: wander legs over the navigation mesh; Flying: to random points of the animal's island.
enum class PlyfoldMovementType { Default = 0, Flying = 1 };

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::PlyfoldMovementType, Default, Flying)
