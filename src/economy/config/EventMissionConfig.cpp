/*
 * Resolves an event mission's goal by looking up unlockId in the shared manager's condition table.
 */
#include "economy/config/EventMissionConfig.h"

#include "data/config/GameConfigManager.h"

namespace plyfold {

const UnlockConditionConfig* EventMissionConfig::unlockCondition() const {
    return GameConfigManager::Instance().unlockConditionConfig[unlockId];
}

}  // namespace plyfold
