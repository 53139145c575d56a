/*
 * Runs the single crafting slot held in the save: a non-empty currentCraftingId means busy, and
 * the timer beside it measures progress. StartCrafting fills both after paying the materials,
 * Initialize sets a saved timer going again after a restart, and CompleteCrafting hands over the
 * decoration and empties both. Nothing here calls CompleteCrafting when the time is up; the caller
 * has to ask for it.
 */
#include "economy/CraftingManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/Timer.h"
#include "economy/config/RecipeConfig.h"
#include "modes/DecoManager.h"
#include "world/MaterialBoxManager.h"

namespace plyfold {

CraftingDataCollection& CraftingManager::craftingData() { return GameSaveManager::Instance().gameSave->craftingData; }

bool CraftingManager::IsCrafting() const { return !craftingData().currentCraftingId.empty(); }

void CraftingManager::Initialize() {
    if (!IsCrafting()) return;
    // The saved interval and progress stay as they are: the craft goes on where it stopped.
    Timer::StartOrResumeTimer(craftingData().timer, nullptr, 0, false, false);
}

bool CraftingManager::CheckCraftingCost(const std::string& recipeId) const {
    const RecipeConfig* recipe = GameConfigManager::Instance().recipeConfig[recipeId];
    return recipe && MaterialBoxManager::Instance()->IsMaterialsEnough(recipe->materials);
}

bool CraftingManager::StartCrafting(const std::string& recipeId) {
    if (IsCrafting() || !CheckCraftingCost(recipeId)) return false;
    // CheckCraftingCost has already refused an unknown recipe, so this pointer needs no null test.
    const RecipeConfig* recipe = GameConfigManager::Instance().recipeConfig[recipeId];
    // The limit belongs to the decoration the recipe makes, which need not share the recipe's id.
    if (DecoManager::Instance()->IsDecoLimitReached(recipe->resultId)) return false;

    // Every refusal comes before this point, because spent materials are not given back.
    MaterialBoxManager::Instance()->SpendMaterials(recipe->materials);
    CraftingDataCollection& data = craftingData();
    data.currentCraftingId = recipeId;
    Timer::StartOrResumeTimer(data.timer, nullptr, static_cast<float>(recipe->time), false, true);
    return true;
}

void CraftingManager::CompleteCrafting() {
    CraftingDataCollection& data = craftingData();
    if (!IsCrafting() || !data.timer || !data.timer->Completed()) return;
    // A recipe that has left the configuration gives nothing, yet the slot is still freed below so
    // that crafting can start again.
    if (const RecipeConfig* recipe = GameConfigManager::Instance().recipeConfig[data.currentCraftingId])
        DecoManager::Instance()->AddNewDecoToInventory(recipe->resultId);
    data.currentCraftingId.clear();
    data.timer.reset();
}

}  // namespace plyfold
