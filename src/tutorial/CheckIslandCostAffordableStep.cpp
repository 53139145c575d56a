/*
 * Chooses which habitat price to test and leaves the delays, waiting and inversion to the
 * inherited steps. The inherited currencyType and value are not read here.
 */
#include "tutorial/CheckIslandCostAffordableStep.h"

#include "economy/Currency.h"
#include "engine/core/Log.h"
#include "world/PlyfoldHabitatManager.h"

namespace plyfold {

bool CheckIslandCostAffordableStep::IsPass() {
    PlyfoldHabitatManager* habitats = PlyfoldHabitatManager::Instance();
    Currency price;
    bool affordable = false;
    if (checkEvolve)
        affordable = habitats->CheckUpgradeHabitatIncomeMultiplierCost(
            habitatId, habitats->GetHabitatEvoLevel(habitatId), price);
    else if (const int32_t level = habitats->GetHabitatLevel(habitatId); level != 0)
        affordable = habitats->CheckUpgradeHabitatIncomeCost(habitatId, level, price);
    else
        affordable = habitats->CheckUnlockHabitatCost(habitatId, price);
    return affordable == checkAffordable;
}

engine::Task<bool> CheckIslandCostAffordableStep::RunTask(CancellationSource cancellation) {
    // Answers false even with failIfPass, because the inversion happens in the base call below.
    if (habitatId.empty()) {
        engine::Log::Error("CheckIslandCostAffordableStep: IslandId IsNullOrEmpty");
        co_return false;
    }
    co_return co_await CheckCurrencyStep::RunTask(std::move(cancellation));
}

}  // namespace plyfold
