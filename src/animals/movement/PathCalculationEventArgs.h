#pragma once

#include "engine/nav/NavPath.h"

namespace plyfold {

// A path answer as MovementController reports it.
struct PathCalculationEventArgs {
    engine::NavPath path;
    bool error = false;  // true only in the arguments of PathCalculationError
};

}  // namespace plyfold
