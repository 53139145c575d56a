#pragma once

#include "tutorial/SkipByUnlockConditionStep.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plyfold {

// Steps run one after the other as one step of their tutorial (they send no step events of their
// own). A skipStep that answers true skips the whole sequence as a success. A sub-step that fails
// without cancelTutorialIfFail lets the sequence go on; one with it cancels the tutorial.
class SequenceStep : public SkipByUnlockConditionStep {
public:
    std::vector<std::shared_ptr<Step>> Steps;
    std::shared_ptr<Step> skipStep;
    // Game-time milliseconds before and after each sub-step.
    int32_t beforeStepDelay = 0;
    int32_t afterStepDelay = 0;

    // Run state of a copy.
    int32_t runningStepIdx = -1;
    bool allStepCompleted = false;

    std::string GetStepName() const override { return "sequence_" + std::to_string(Steps.size()); }
    engine::Task<bool> Run(CancellationSource cancellation) override;
    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        SkipByUnlockConditionStep::Fields(v);
        v.Field("Steps", Steps);
        v.Field("skipStep", skipStep);
        v.Field("beforeStepDelay", beforeStepDelay);
        v.Field("afterStepDelay", afterStepDelay);
    }

private:
    engine::Task<bool> StepTask(CancellationSource cancellation);
};

}  // namespace plyfold
