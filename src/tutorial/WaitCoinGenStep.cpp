/*
 * Looks up the habitat's currency generator by id and waits on it until a payout is pending. An
 * empty id or a failed lookup is logged and answers false without waiting.
 */
#include "tutorial/WaitCoinGenStep.h"

#include "engine/core/Log.h"
#include "tutorial/PendingPayoutWait.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/SimulationController.h"

namespace plyfold {

engine::Task<bool> WaitCoinGenStep::RunTask(CancellationSource cancellation) {
    if (habitatId.empty()) {
        engine::Log::Error("WaitCoinGenStep: SimulationEntity ID IsNullOrEmpty");
        co_return false;
    }
    SimulationController* simulation = PlyfoldHabitatManager::simulationController();
    // No simulation, a null entity and an entity of another kind all end as a null generator, so
    // the one test below covers them.
    auto generator = std::dynamic_pointer_cast<HabitatCurrencyGenerator>(
        simulation ? simulation->GetSimulationEntity(habitatId) : nullptr);
    if (!generator) {
        engine::Log::Error("WaitCoinGenStep: currencyGenerator null - id:" + habitatId);
        co_return false;
    }
    co_await PendingPayoutWait::Until(generator, WaitToken(cancellation));
    co_return true;
}

}  // namespace plyfold
