#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// The material box. The full version creates the material box and applies the material-box level effects from
// level 1 to the saved level.
class MaterialBoxManager : public Singleton<MaterialBoxManager> {
public:
    // A start-up step of the main scene.
    void Initialize() {}
};

}  // namespace plyfold
