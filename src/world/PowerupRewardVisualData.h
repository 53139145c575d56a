#pragma once

#include <string>

namespace plyfold {

// One live power-up pickup in the world.
// Stub: the full version adds the entity the pickup stands on.
struct PowerupRewardVisualData {
    // The pickup can be collected.
    bool ready = false;
    // The power-up's configuration id.
    std::string rewardId;
};

}  // namespace plyfold
