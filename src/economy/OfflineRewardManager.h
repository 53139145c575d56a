#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// The offline reward: coins and hearts earned while the game was closed. The full version subscribes to the
// game time's offline-time stream and accrues the offline coin and heart reward on each value.
class OfflineRewardManager : public Singleton<OfflineRewardManager> {
public:
    // A start-up step of the main scene.
    void Initialize() {}
};

}  // namespace plyfold
