/*
 * Filters the pickup list before the base container receives it; a pickup whose reward id has no
 * config is kept.
 */
#include "screens/PowerupRewardCollectorCellContainer.h"

#include "data/config/GameConfigManager.h"
#include "economy/config/PowerupRewardConfig.h"

#include <algorithm>

namespace plyfold {

bool PowerupRewardCollectorCellContainer::IsHidden(const PowerupRewardVisualData& record) {
    const PowerupRewardConfig* config = GameConfigManager::Instance().powerupRewardConfig[record.rewardId];
    return config && config->powerupType == PowerupType::CameraMission;
}

void PowerupRewardCollectorCellContainer::UpdateList(std::vector<std::shared_ptr<PowerupRewardVisualData>> list) {
    // The null test has to come first, since IsHidden takes a reference. The list is a by-value
    // copy, so the caller's stays whole.
    std::erase_if(list, [](const std::shared_ptr<PowerupRewardVisualData>& r) { return !r || IsHidden(*r); });
    InGameItemCollectorCellContainer<PowerupRewardVisualData>::UpdateList(std::move(list));
}

}  // namespace plyfold
