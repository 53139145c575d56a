#pragma once

#include "tutorial/Step.h"

#include <string>

namespace plyfold {

// Holds the tutorial until the timer of the power-up `powerupRewardId` is ready (waiting for the
// timer to be made when it does not exist yet); the finish delay follows either way.
class WaitPowerupRewardStep : public Step {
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
