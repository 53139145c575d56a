#pragma once

#include "tutorial/SkipByUnlockConditionStep.h"

#include <string>

namespace plyfold {

// Holds the tutorial until the habitat `habitatId` has a coin payout waiting to be collected.
class WaitCoinGenStep : public SkipByUnlockConditionStep {
public:
    std::string habitatId;

    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        SkipByUnlockConditionStep::Fields(v);
        v.Field("habitatId", habitatId);
    }
};

}  // namespace plyfold
