#pragma once

#include "world/InGameItemVisualData.h"

#include <string>

namespace plyfold {

// One live power-up pickup in the world.
struct PowerupRewardVisualData : InGameItemVisualData {
    // The power-up's configuration id.
    std::string rewardId;
};

}  // namespace plyfold
