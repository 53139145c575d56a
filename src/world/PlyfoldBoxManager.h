#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// The map areas of the world. The full version creates the scene root "Boxes" under which map areas are
// spawned.
class PlyfoldBoxManager : public Singleton<PlyfoldBoxManager> {
public:
    // A start-up step of the main scene.
    void Initialize() {}
};

}  // namespace plyfold
