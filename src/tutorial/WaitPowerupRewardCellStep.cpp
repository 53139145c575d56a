/*
 * Looks for the pickup after the start delay, so one that appeared during the delay counts, and
 * waits for an addition only when none is there.
 */
#include "tutorial/WaitPowerupRewardCellStep.h"

#include "tutorial/PowerupPickupWaits.h"

namespace plyfold {

engine::Task<bool> WaitPowerupRewardCellStep::Run(CancellationSource cancellation) {
    const engine::CancellationToken token = WaitToken(cancellation);
    co_await StepWaits::Realtime(startDelay, token);
    if (PowerupPickupWaits::InWorld(powerupRewardId)) co_return true;
    co_await PowerupPickupWaits::Added(powerupRewardId, token);
    co_await StepWaits::Realtime(finishDelay, token);
    co_return true;
}

}  // namespace plyfold
