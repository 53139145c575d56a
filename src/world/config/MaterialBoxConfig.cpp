/*
 * Resolves a level's effect and unlock ids through the shared tables; callers must handle null, as
 * either id may be empty.
 */
#include "world/config/MaterialBoxConfig.h"

#include "data/config/GameConfigManager.h"

namespace plyfold {

const AttributeEffectConfig* MaterialBoxConfig::effect() const {
    return GameConfigManager::Instance().attributeEffectConfig[effectId];
}

const UnlockConditionConfig* MaterialBoxConfig::unlockCondition() const {
    return GameConfigManager::Instance().unlockConditionConfig[unlockId];
}

}  // namespace plyfold
