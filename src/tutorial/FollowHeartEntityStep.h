#pragma once

#include "tutorial/SkipByUnlockConditionStep.h"

namespace plyfold {

// Sets the camera following the animal that carries the first heart bubble; fails when there is
// no bubble. The follow outlasts the step, until the next camera move.
class FollowHeartEntityStep : public SkipByUnlockConditionStep {
public:
    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }
};

}  // namespace plyfold
