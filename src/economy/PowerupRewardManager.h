#pragma once

#include "economy/PowerupRewardCollectArgs.h"
#include "engine/rx/Subject.h"
#include "foundation/Singleton.h"

namespace plyfold {

// The power-up reward slots.
// Stub: the full version adds the slots' timers and unlock waits, the rewards and their collection.
class PowerupRewardManager : public Singleton<PowerupRewardManager> {
public:
    using PowerupRewardCollectArgs = plyfold::PowerupRewardCollectArgs;

    // Raised after every collection of a power-up reward.
    engine::rx::Subject<PowerupRewardCollectArgs> OnPowerupRewardCollected;
};

}  // namespace plyfold
