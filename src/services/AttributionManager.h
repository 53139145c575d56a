#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// The mobile attribution service: milestone and revenue events for the attribution SDK. The full
// version starts the SDK and subscribes every game milestone that sends an attribution event.
class AttributionManager : public Singleton<AttributionManager> {
public:
    // Called by the main-scene initialisation after the HUD controllers.
    void Initialize();
};

}  // namespace plyfold
