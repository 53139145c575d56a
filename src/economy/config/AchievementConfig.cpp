/*
 * Looks the condition up by unlockId on each call and keeps no pointer.
 */
#include "economy/config/AchievementConfig.h"

#include "data/config/GameConfigManager.h"

namespace plyfold {

const UnlockConditionConfig* AchievementConfig::unlockConditionConfig() const {
    return GameConfigManager::Instance().unlockConditionConfig[unlockId];
}

}  // namespace plyfold
