#pragma once

#include "tutorial/SkipByUnlockConditionStep.h"

namespace plyfold {

// Holds the tutorial until the world heart generator has a heart waiting to be collected; fails
// while there is no generator (no paper animal yet).
class WaitHeartGenStep : public SkipByUnlockConditionStep {
public:
    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }
};

}  // namespace plyfold
