#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveCollection.h"
#include "foundation/Singleton.h"
#include "world/PowerupRewardVisualData.h"

#include <memory>
#include <string>

namespace plyfold {

// The power-up pickups that live in the world: one record per reward that waits to be picked up.
// Stub: the full version spawns, places, collects and loses the pickups as scene objects.
class PlyfoldPowerupRewardVisualController : public Singleton<PlyfoldPowerupRewardVisualController> {
public:
    // One record per live pickup, in creation order.
    engine::rx::ReactiveCollection<std::shared_ptr<PowerupRewardVisualData>> InGameItemVisualDatas;

    // A start-up step: a pickup for every reward already ready, one whenever a reward's timer
    // completes, and the offline pickup whenever offline earnings wait.
    void Initialize();

protected:
    void Teardown() override;

private:
    // At most one pickup per reward.
    void AddPickup(const std::string& rewardId);

    engine::rx::CompositeDisposable disposables_;
};

}  // namespace plyfold
