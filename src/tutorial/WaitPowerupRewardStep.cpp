/*
 * Waits for the power-up's ready signal unless it is ready already, with the start delay before
 * and the finish delay after.
 */
#include "tutorial/WaitPowerupRewardStep.h"

#include "economy/PowerupRewardManager.h"
#include "engine/rx/ToAwaitable.h"

namespace plyfold {

engine::Task<bool> WaitPowerupRewardStep::Run(CancellationSource cancellation) {
    const engine::CancellationToken token = WaitToken(cancellation);
    co_await StepWaits::Realtime(startDelay, token);
    PowerupRewardManager* powerups = PowerupRewardManager::Instance();
    // Tested after the start delay, so a timer that became ready meanwhile needs no further
    // signal.
    if (!powerups->IsPowerupRewardReady(powerupRewardId)) {
        auto ready =
            engine::rx::ToAwaitable(powerups->PowerupRewardReadyAsObservable(powerupRewardId), token, true);
        co_await ready;
    }
    co_await StepWaits::Realtime(finishDelay, token);
    co_return true;
}

}  // namespace plyfold
