#include "world/PlyfoldExplorationManager.h"

#include "world/config/ExplorationAnimalLevelTableConfig.h"

namespace plyfold {

int32_t PlyfoldExplorationManager::GetAnimalExplorationLevel(int32_t exp,
                                                             const ExplorationAnimalLevelTableConfig* levelTable) {
    if (!levelTable || levelTable->exp.empty()) return 0;
    const auto& thresholds = levelTable->exp;
    for (size_t i = 0; i < thresholds.size(); ++i)
        if (thresholds[i] > exp) return static_cast<int32_t>(i);
    return static_cast<int32_t>(thresholds.size() - 1);
}

}  // namespace plyfold
