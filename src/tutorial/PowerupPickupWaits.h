#pragma once

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

#include <string>

namespace plyfold {

// What the power-up steps watch of the in-world pickups: whether one of a power-up is there, and
// its arrival or collection. Every wait ends cancelled when its token is.
class PowerupPickupWaits {
public:
    static bool InWorld(const std::string& rewardId);
    static engine::Task<void> Added(const std::string& rewardId, engine::CancellationToken token);
    static engine::Task<void> Removed(const std::string& rewardId, engine::CancellationToken token);
};

}  // namespace plyfold
