/*
 * Waits until a powerup reward has left the world, between a start and a finish delay.
 */
#include "tutorial/CollectPowerupRewardStep.h"

#include "engine/core/Log.h"
#include "tutorial/PowerupPickupWaits.h"

namespace plyfold {

engine::Task<bool> CollectPowerupRewardStep::Run(CancellationSource cancellation) {
    const engine::CancellationToken token = WaitToken(cancellation);
    co_await StepWaits::Realtime(startDelay, token);
    // Tested after the start delay; a skipped step succeeds without the finish delay.
    if (ShouldSkip()) co_return true;
    if (powerupRewardId.empty()) {
        engine::Log::Error("CollectPowerupRewardStep: powerupRewardId IsNullOrEmpty");
        co_return false;
    }
    // A reward that is not in the world leaves nothing to wait for, so the step succeeds at once.
    if (!PowerupPickupWaits::InWorld(powerupRewardId)) co_return true;
    co_await PowerupPickupWaits::Removed(powerupRewardId, token);
    co_await StepWaits::Realtime(finishDelay, token);
    co_return true;
}

}  // namespace plyfold
