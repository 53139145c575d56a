/*
 * Resolves a research item's effectId to its attribute effect through the shared
 * GameConfigManager.
 */
#include "economy/config/ResearchConfig.h"

#include "data/config/GameConfigManager.h"

namespace plyfold {

const AttributeEffectConfig* ResearchConfig::effectConfig() const { return GameConfigManager::Instance().attributeEffectConfig[effectId]; }

}  // namespace plyfold
