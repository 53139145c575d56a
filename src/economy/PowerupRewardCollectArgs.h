#pragma once

#include "economy/Currency.h"

#include <vector>

namespace plyfold {

struct PowerupRewardConfig;

// One collection of a power-up reward: what it paid and which power-up paid it.
struct PowerupRewardCollectArgs {
    std::vector<Currency> currency;
    const PowerupRewardConfig* powerupReward = nullptr;
};

}  // namespace plyfold
