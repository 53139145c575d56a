#pragma once

#include "engine/core/EnumInfo.h"

namespace plyfold {

// The states of an animal's behaviour machine; the machine knows them by these member names.
enum class PlyfoldState { Idle = 0, Wander = 1, WalkingToTarget = 2, InteractWithTarget = 3, FindTarget = 4, WanderRest = 5 };

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::PlyfoldState, Idle, Wander, WalkingToTarget, InteractWithTarget, FindTarget, WanderRest)
