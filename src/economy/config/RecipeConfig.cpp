/*
 * Resolves a recipe's resultId to the decoration it crafts through the shared GameConfigManager.
 */
#include "economy/config/RecipeConfig.h"

#include "data/config/GameConfigManager.h"

namespace plyfold {

const DecoConfig* RecipeConfig::result() const { return GameConfigManager::Instance().decoConfig[resultId]; }

}  // namespace plyfold
