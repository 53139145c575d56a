#pragma once

#include "engine/core/EnumInfo.h"

namespace plyfold {

// The triggers of an animal's behaviour machine, fired by their member names.
enum class PlyfoldTrigger {
    Bored = 0,
    Tired = 1,
    Wander = 2,
    TargetFound = 3,
    TargetNotFound = 4,
    DestinationReached = 5,
    DestinationNotReachable = 6,
    InteractionEnded = 7,
    RestNeeded = 8,
    RestFinished = 9,
    Reset = 10,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::PlyfoldTrigger, Bored, Tired, Wander, TargetFound, TargetNotFound, DestinationReached,
                     DestinationNotReachable, InteractionEnded, RestNeeded, RestFinished, Reset)
