#pragma once

#include "engine/rx/Subject.h"
#include "foundation/Singleton.h"
#include "world/ExplorationData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plyfold {

struct ExplorationAnimalLevelTableConfig;

// The explorations of the map areas.
// Stub: the full version adds starting, speeding up, finishing and collecting explorations with
// their countdowns, rewards and animal experience; the reward record then carries the rewards.
class PlyfoldExplorationManager : public Singleton<PlyfoldExplorationManager> {
public:
    // What one collection of an exploration's reward paid.
    struct ExplorationRewardData {
        std::string areaId;
    };

    engine::rx::Subject<std::shared_ptr<ExplorationData>> OnExplorationStarted;
    engine::rx::Subject<ExplorationRewardData> OnExplorationRewardCollected;

    // The index of the first threshold above the experience; the last index when none is above;
    // 0 without thresholds.
    static int32_t GetAnimalExplorationLevel(int32_t exp, const ExplorationAnimalLevelTableConfig* levelTable);
};

}  // namespace plyfold
