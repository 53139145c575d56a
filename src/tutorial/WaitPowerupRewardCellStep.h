#pragma once

#include "tutorial/Step.h"

#include <string>

namespace plyfold {

// Holds the tutorial until the pickup of the power-up `powerupRewardId` is in the world; one
// already there answers at once, without the finish delay.
class WaitPowerupRewardCellStep : public Step {
public:
    std::string powerupRewardId;

    engine::Task<bool> Run(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        Step::Fields(v);
        v.Field("powerupRewardId", powerupRewardId);
    }
};

}  // namespace plyfold
