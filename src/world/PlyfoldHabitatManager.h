#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// The owned habitats and their income. The full version creates one income generator per saved habitat and
// subscribes habitat additions and each habitat's level and evolution changes.
class PlyfoldHabitatManager : public Singleton<PlyfoldHabitatManager> {
public:
    // A start-up step of the main scene.
    void Initialize() {}
};

}  // namespace plyfold
