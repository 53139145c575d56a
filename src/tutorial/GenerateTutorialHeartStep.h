#pragma once

#include "tutorial/SkipByUnlockConditionStep.h"

namespace plyfold {

// Makes the heart generator pay one heart at once, waiting for the generator first when no paper
// animal has set it up yet.
class GenerateTutorialHeartStep : public SkipByUnlockConditionStep {
public:
    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }
};

}  // namespace plyfold
