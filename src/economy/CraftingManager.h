#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// Crafting of items from recipes. The full version resumes the saved crafting timer when a craft is running.
class CraftingManager : public Singleton<CraftingManager> {
public:
    // A start-up step of the main scene.
    void Initialize() {}
};

}  // namespace plyfold
