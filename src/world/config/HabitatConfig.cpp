#include "world/config/HabitatConfig.h"

#include "data/config/GameConfigManager.h"

namespace plyfold {

std::string HabitatConfig::assetId() const {
    const HabitatVisualConfig* visual = GameConfigManager::Instance().habitatVisualConfig[visualId];
    return visual ? visual->assetId : std::string();
}

}  // namespace plyfold
