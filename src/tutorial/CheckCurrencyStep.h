#pragma once

#include "tutorial/ConditionStep.h"

#include <string>

namespace plyfold {

// Passes when `value` of `currencyType` is affordable (or, with checkAffordable false, when it is
// not); with failIfPass the step answers the opposite of the test. The kinds derived from it test
// other prices with the same two switches.
class CheckCurrencyStep : public ConditionStep {
public:
    std::string currencyType;
    // The amount as decimal text; anything else ends the step with an error.
    std::string value;
    bool checkAffordable = true;
    bool failIfPass = false;

    bool IsPass() override;
    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        ConditionStep::Fields(v);
        v.Field("currencyType", currencyType);
        v.Field("value", value);
        v.Field("checkAffordable", checkAffordable);
        v.Field("failIfPass", failIfPass);
    }
};

}  // namespace plyfold
