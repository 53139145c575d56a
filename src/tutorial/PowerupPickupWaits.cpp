/*
 * Looks up and awaits in-world pickups by reward id, all on the visual controller's list. InWorld
 * reads the list as it stands, while Added and Removed wait for a matching change to it.
 */
#include "tutorial/PowerupPickupWaits.h"

#include "engine/rx/ToAwaitable.h"
#include "world/PlyfoldPowerupRewardVisualController.h"

namespace plyfold {
namespace {

using Record = std::shared_ptr<PowerupRewardVisualData>;

// Added and Removed use the result unchecked, so the controller must exist when they are called;
// InWorld tests that first.
PlyfoldPowerupRewardVisualController* Pickups() {
    return PlyfoldPowerupRewardVisualController::Instance();
}

bool Of(const Record& record, const std::string& rewardId) {
    return record && record->rewardId == rewardId;
}

}  // namespace

bool PowerupPickupWaits::InWorld(const std::string& rewardId) {
    if (!PlyfoldPowerupRewardVisualController::Exists()) return false;
    for (const Record& record : Pickups()->InGameItemVisualDatas)
        if (Of(record, rewardId)) return true;
    return false;
}

engine::Task<void> PowerupPickupWaits::Added(const std::string& rewardId, engine::CancellationToken token) {
    // The filter copies rewardId, because the parameter is only a reference and the event may come
    // long after the call.
    auto added =
        engine::rx::ToAwaitable(Pickups()->InGameItemVisualDatas.ObserveAdd().Where(
                                    [rewardId](const auto& event) { return Of(event.value, rewardId); }),
                                token, true);
    co_await added;
}

engine::Task<void> PowerupPickupWaits::Removed(const std::string& rewardId, engine::CancellationToken token) {
    // A named task awaited in its own statement, for the reason given in PendingPayoutWait.
    auto removed =
        engine::rx::ToAwaitable(Pickups()->InGameItemVisualDatas.ObserveRemove().Where(
                                    [rewardId](const auto& event) { return Of(event.value, rewardId); }),
                                token, true);
    co_await removed;
}

}  // namespace plyfold
