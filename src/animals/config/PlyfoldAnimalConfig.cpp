#include "animals/config/PlyfoldAnimalConfig.h"

#include "data/config/GameConfigManager.h"

namespace plyfold {

std::string PlyfoldAnimalConfig::assetId() const {
    const PlyfoldAnimalVisualConfig* visual =
        GameConfigManager::Instance().plyfoldAnimalVisualConfig[visualId];
    return visual ? visual->assetId : std::string();
}

}  // namespace plyfold
