#pragma once

#include "tutorial/SkipByUnlockConditionStep.h"

#include <memory>
#include <string>
#include <vector>

namespace plyfold {

// Steps run side by side. With AwaitAllSteps it waits for all of them and answers true only when
// every one did; otherwise the first to end decides (of those ended by then, the last in list
// order that answered), and the others go on until the parallel step is disposed.
class ParallelStep : public SkipByUnlockConditionStep {
public:
    bool AwaitAllSteps = false;
    std::vector<std::shared_ptr<Step>> Steps;

    // Run state of a copy: the copies it started.
    std::vector<std::shared_ptr<Step>> instances;

    // "parallel(" + the entries' labels joined by "_" + ")".
    std::string GetStepName() const override;
    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    void Dispose() override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        SkipByUnlockConditionStep::Fields(v);
        v.Field("AwaitAllSteps", AwaitAllSteps);
        v.Field("Steps", Steps);
    }
};

}  // namespace plyfold
