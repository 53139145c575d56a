/*
 * Finds the tool's config by its saved id at each call.
 */
#include "painting/CollectablePaintToolData.h"

#include "data/config/GameConfigManager.h"

namespace plyfold {

const PaintToolConfig* CollectablePaintToolData::config() const {
    return GameConfigManager::Instance().paintToolConfig[id];
}

}  // namespace plyfold
