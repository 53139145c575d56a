#pragma once

#include "foundation/Singleton.h"
#include "world/MaterialBox.h"

#include <memory>

namespace plyfold {

// Stub: the full version adds Initialize, the box levels, their prices and effects, and item sales.
// Owner of the material box.
class MaterialBoxManager : public Singleton<MaterialBoxManager> {
public:
    // None until the box is created.
    std::shared_ptr<MaterialBox> materialBox;

    // A start-up step of the main scene.
    void Initialize() {}
};

}  // namespace plyfold
