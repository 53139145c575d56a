/*
 * Resolves a quest's goal by looking up unlockId in the shared manager's condition table.
 */
#include "economy/config/QuestConfig.h"

#include "data/config/GameConfigManager.h"

namespace plyfold {

const UnlockConditionConfig* QuestConfig::unlockCondition() const {
    return GameConfigManager::Instance().unlockConditionConfig[unlockId];
}

}  // namespace plyfold
