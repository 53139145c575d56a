/*
 * Resolves a saved habitat's configuration by its id, afresh on each call.
 */
#include "world/HabitatCurrencyGeneratorData.h"

#include "data/config/GameConfigManager.h"

namespace plyfold {

const HabitatConfig* HabitatCurrencyGeneratorData::config() const {
    return GameConfigManager::Instance().habitatConfig[configId];
}

}  // namespace plyfold
