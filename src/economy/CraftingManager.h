#pragma once

#include "economy/CraftingDataCollection.h"
#include "foundation/Singleton.h"

#include <string>

namespace plyfold {

// Crafting: turns materials from the material box into a decoration. One recipe at a time is
// crafted for its time on a frame timer (so crafting time passes only while the game runs);
// then the decoration can be collected into the inventory. The running craft survives restarts
// through the save; nothing here writes the save file. Main thread only.
class CraftingManager : public Singleton<CraftingManager> {
public:
    // The save section of the current save record.
    static CraftingDataCollection& craftingData();

    bool IsCrafting() const;
    // Start-up step: a craft that ran when the game closed continues from its saved progress.
    void Initialize();
    // The material box holds every material of the recipe.
    bool CheckCraftingCost(const std::string& recipeId) const;
    // Spends the materials and starts the craft; false (nothing changed) while a craft runs, for
    // a recipe whose materials are missing, or when the decoration it makes is at its limit.
    bool StartCrafting(const std::string& recipeId);
    // Collects a finished craft into the decoration inventory; nothing while idle or running.
    void CompleteCrafting();
};

}  // namespace plyfold
