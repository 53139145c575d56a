#pragma once

#include "tutorial/CheckCurrencyStep.h"

#include <string>

namespace plyfold {

// Tests whether the paper animal's current price is affordable (a free price always is).
class CheckPlyfoldCostAffordableStep : public CheckCurrencyStep {
public:
    std::string plyfoldConfigId;

    bool IsPass() override;
    engine::Task<bool> Run(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        CheckCurrencyStep::Fields(v);
        v.Field("plyfoldConfigId", plyfoldConfigId);
    }
};

}  // namespace plyfold
