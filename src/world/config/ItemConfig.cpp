/*
 * Looks up an item's type row by its key through the shared tables.
 */
#include "world/config/ItemConfig.h"

#include "data/config/GameConfigManager.h"

namespace plyfold {

const ItemTypeConfig* ItemConfig::itemTypeConfig() const {
    return GameConfigManager::Instance().itemTypeConfig[itemType];
}

}  // namespace plyfold
