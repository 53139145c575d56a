#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// The habitats in the world. The full version subscribes habitat additions, spawns the map areas
// and the unlocked habitats and drives the habitat unlock marker.
class PlyfoldHabitatController : public Singleton<PlyfoldHabitatController> {
public:
    // A start-up step of the main scene.
    void Initialize() {}
    // Refreshes the unlock marker for the next habitat.
    void UpdateUnlockUI() {}
};

}  // namespace plyfold
