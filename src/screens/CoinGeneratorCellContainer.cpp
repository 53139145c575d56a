/*
 * Maps a cell index to its generator and to that generator's collect point in the world, which the
 * cells ask for while they are set up. A list that is not set yet, a bad index or an island that
 * is not there gives null, and the cell copes with that.
 */
#include "screens/CoinGeneratorCellContainer.h"

#include "data/config/GameConfigManager.h"
#include "screens/CoinGeneratorCell.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldIsland.h"
#include "world/config/HabitatConfig.h"

namespace plyfold {

int CoinGeneratorCellContainer::GetNumberOfCell() {
    // An empty list means zero cells; a list that is not set falls back to the base class's count.
    return Habitats ? static_cast<int>(Habitats->size()) : UIElementCellContainer::GetNumberOfCell();
}

std::shared_ptr<HabitatCurrencyGenerator> CoinGeneratorCellContainer::GetPlyfoldHabitat(int index) const {
    if (!Habitats || index < 0 || index >= static_cast<int>(Habitats->size())) return nullptr;
    return (*Habitats)[static_cast<size_t>(index)];
}

engine::Transform* CoinGeneratorCellContainer::GetCurrencyPoint(int index) const {
    auto habitat = GetPlyfoldHabitat(index);
    if (!habitat) return nullptr;
    // The way leads from the habitat's id to its config, to the island id in it, to the island in
    // the world and to the point there. Exists is asked before Instance, and a null at one step
    // carries through to the result.
    const HabitatConfig* config = GameConfigManager::Instance().habitatConfig[habitat->id()];
    PlyfoldHabitatController* world = config && PlyfoldHabitatController::Exists() ? PlyfoldHabitatController::Instance() : nullptr;
    PlyfoldIsland* island = world ? world->GetPlyfoldIsland(config->islandId()) : nullptr;
    return island ? island->GetCurrencyCollectPoint(*config) : nullptr;
}

void CoinGeneratorCellContainer::UpdatePosition() {
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
        if (auto* cell = GetCell<CoinGeneratorCell>(i)) cell->UpdatePosition();
}

}  // namespace plyfold
