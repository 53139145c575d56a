#pragma once

#include "tutorial/CheckCurrencyStep.h"

#include <string>

namespace plyfold {

// Tests the habitat's next price: its unlock while not owned, else its next income level, or
// with checkEvolve its next evolution whatever the ownership.
class CheckIslandCostAffordableStep : public CheckCurrencyStep {
public:
    std::string habitatId;
    bool checkEvolve = false;

    bool IsPass() override;
    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        CheckCurrencyStep::Fields(v);
        v.Field("habitatId", habitatId);
        v.Field("checkEvolve", checkEvolve);
    }
};

}  // namespace plyfold
