/*
 * Turns the ids held by a shop package into records from three tables of the shared
 * GameConfigManager.
 */
#include "economy/config/ShopPackageConfig.h"

#include "data/config/GameConfigManager.h"

namespace plyfold {

const UnlockConditionConfig* ShopPackageConfig::packageCondition() const {
    return GameConfigManager::Instance().unlockConditionConfig[packageConditionId];
}

// Searches the packages' own table and follows one link only; the record found may name a further
// substitute.
const ShopPackageConfig* ShopPackageConfig::substitutePackage() const {
    return GameConfigManager::Instance().shopPackageConfig[substituteId];
}

const ShopPackageVisualSetupConfig* ShopPackageConfig::visualconfig() const {
    return GameConfigManager::Instance().shopPackageVisualSetupConfig[visualSetupId];
}

}  // namespace plyfold
