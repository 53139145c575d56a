/*
 * Takes the heart generator from the animal controller and waits until it has a payout pending.
 */
#include "tutorial/WaitHeartGenStep.h"

#include "animals/PlyfoldAnimalController.h"
#include "engine/core/Log.h"
#include "tutorial/PendingPayoutWait.h"
#include "world/HeartCurrencyGenerator.h"

namespace plyfold {

engine::Task<bool> WaitHeartGenStep::RunTask(CancellationSource cancellation) {
    // The shared_ptr copy keeps the generator alive during the wait, even if the controller lets
    // go of it or is itself destroyed.
    std::shared_ptr<HeartCurrencyGenerator> generator =
        PlyfoldAnimalController::Exists() ? PlyfoldAnimalController::Instance()->heartCurrencyGenerator
                                          : nullptr;
    if (!generator) {
        engine::Log::Error("WaitHeartGenStep: HeartCurrencyGenerator null");
        co_return false;
    }
    co_await PendingPayoutWait::Until(generator, WaitToken(cancellation));
    co_return true;
}

}  // namespace plyfold
