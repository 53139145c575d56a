/*
 * Resolves a daily reward's item id against the item table of the shared GameConfigManager.
 */
#include "economy/config/DailyRewardConfig.h"

#include "data/config/GameConfigManager.h"

namespace plyfold {

const VirtualItemConfig* DailyRewardConfig::itemConfig() const { return GameConfigManager::Instance().virtualItemConfig[itemId]; }

}  // namespace plyfold
