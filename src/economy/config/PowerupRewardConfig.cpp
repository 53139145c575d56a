/*
 * Resolves the condition that starts a power-up slot from unlockConditionId, through the shared
 * GameConfigManager.
 */
#include "economy/config/PowerupRewardConfig.h"

#include "data/config/GameConfigManager.h"

namespace plyfold {

const UnlockConditionConfig* PowerupRewardConfig::unlockCondition() const {
    return GameConfigManager::Instance().unlockConditionConfig[unlockConditionId];
}

}  // namespace plyfold
