/*
 * Compares affordability with the wanted result and optionally inverts the answer.
 */
#include "tutorial/CheckCurrencyStep.h"

#include "economy/Currency.h"
#include "economy/CurrencyManager.h"
#include "engine/core/BigInteger.h"

namespace plyfold {

bool CheckCurrencyStep::IsPass() {
    const Currency price(currencyType, engine::BigInteger::Parse(value));
    return CurrencyManager::Instance()->IsCostAffordable(price) == checkAffordable;
}

engine::Task<bool> CheckCurrencyStep::RunTask(CancellationSource cancellation) {
    const bool pass = co_await ConditionStep::RunTask(std::move(cancellation));
    // With failIfPass, a pass of true gives false and a pass of false gives true.
    co_return pass != failIfPass;
}

}  // namespace plyfold
