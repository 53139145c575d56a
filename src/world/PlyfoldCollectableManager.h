#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// The collection book. The full version drops saved collectable ids without configuration and subscribes
// every collectable's unlock condition.
class PlyfoldCollectableManager : public Singleton<PlyfoldCollectableManager> {
public:
    // A start-up step of the main scene.
    void Initialize() {}
};

}  // namespace plyfold
