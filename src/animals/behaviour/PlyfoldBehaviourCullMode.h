#pragma once

#include "engine/core/EnumInfo.h"

namespace plyfold {

// None: no visibility handling; Movement: the animal moves only while its skinned mesh is seen.
enum class PlyfoldBehaviourCullMode { None = 0, Movement = 1 };

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::PlyfoldBehaviourCullMode, None, Movement)
