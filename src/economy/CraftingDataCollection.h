#pragma once

#include "data/GameSaveSection.h"
#include "economy/Timer.h"

#include <memory>
#include <string>

namespace plyfold {

// Save section of crafting: the recipe being crafted and its timer, both none when idle.
struct CraftingDataCollection : GameSaveSection {
    std::string currentCraftingId;
    std::shared_ptr<Timer> timer;

    template <class V>
    void Fields(V& v) {
        v.Field("currentCraftingId", currentCraftingId);
        v.Field("timer", timer);
    }
};

}  // namespace plyfold
