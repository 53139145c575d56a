/*
 * Looks saved ids up in the content tables on each call and guards the order of the render id
 * list.
 */
#include "animals/PlyfoldAnimalData.h"

#include "data/config/GameConfigManager.h"
#include "engine/core/Log.h"

namespace plyfold {

const PlyfoldAnimalConfig* PlyfoldAnimalData::config() const {
    return GameConfigManager::Instance().plyfoldAnimalConfig[configId];
}

const HabitatConfig* PlyfoldAnimalData::habitatConfig() const {
    return GameConfigManager::Instance().habitatConfig[habitatId];
}

void PlyfoldAnimalData::AddRenderId(const std::string& renderId, int32_t idx) {
    // With two ids stored only idx 2 passes; the sign is tested before the cast, which would turn
    // -1 into a huge size.
    if (idx < 0 || static_cast<size_t>(idx) != renderIds.size()) {
        engine::Log::Error("AddRenderId");
        return;
    }
    renderIds.push_back(renderId);
}

}  // namespace plyfold
