#pragma once

#include "tutorial/RecordedStep.h"

#include <string>

namespace plyfold {

// Waits until the player has collected the pickup of the power-up `powerupRewardId`; succeeds at
// once when no such pickup is in the world.
class CollectPowerupRewardStep : public RecordedStep {
public:
    std::string powerupRewardId;

    engine::Task<bool> Run(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        RecordedStep::Fields(v);
        v.Field("powerupRewardId", powerupRewardId);
    }
};

}  // namespace plyfold
