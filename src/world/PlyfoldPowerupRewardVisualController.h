#pragma once

#include "engine/rx/ReactiveCollection.h"
#include "foundation/Singleton.h"
#include "world/PowerupRewardVisualData.h"

#include <memory>

namespace plyfold {

// The power-up pickups that live in the world.
// Stub: the full version spawns, places, collects and loses the pickups.
class PlyfoldPowerupRewardVisualController : public Singleton<PlyfoldPowerupRewardVisualController> {
public:
    // One record per live pickup, in creation order.
    engine::rx::ReactiveCollection<std::shared_ptr<PowerupRewardVisualData>> InGameItemVisualDatas;
};

}  // namespace plyfold
