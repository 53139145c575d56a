/*
 * Tests one animal's price through the inherited currency step, replacing only the test itself and
 * adding an early check of the id.
 */
#include "tutorial/CheckPlyfoldCostAffordableStep.h"

#include "animals/PlyfoldAnimalManager.h"
#include "economy/VirtualItemCost.h"
#include "engine/core/Log.h"

namespace plyfold {

bool CheckPlyfoldCostAffordableStep::IsPass() {
    VirtualItemCost price;
    return PlyfoldAnimalManager::Instance()->CheckCost(plyfoldConfigId, price) == checkAffordable;
}

// Overrides Run rather than RunTask so that the id is checked first. An empty id answers false
// whatever failIfPass says.
engine::Task<bool> CheckPlyfoldCostAffordableStep::Run(CancellationSource cancellation) {
    // Faulty content fails before any delay.
    if (plyfoldConfigId.empty()) {
        engine::Log::Error("CheckPlyfoldCostAffordableStep: plyfoldConfigId IsNullOrEmpty");
        co_return false;
    }
    co_return co_await CheckCurrencyStep::Run(std::move(cancellation));
}

}  // namespace plyfold
