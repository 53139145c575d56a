/*
 * Finds an instance's content row by its configId, afresh on each call.
 */
#include "animals/PlyfoldAnimalInstanceData.h"

#include "data/config/GameConfigManager.h"

namespace plyfold {

const PlyfoldAnimalConfig* PlyfoldAnimalInstanceData::config() const {
    return GameConfigManager::Instance().plyfoldAnimalConfig[configId];
}

}  // namespace plyfold
