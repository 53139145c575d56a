#pragma once

#include <string>

namespace plyfold {

// One live power-up pickup in the world.
// Stub: the full version derives from the floating-item record (its entity and ready flag).
struct PowerupRewardVisualData {
    // The power-up's configuration id.
    std::string rewardId;
};

}  // namespace plyfold
