#pragma once

#include "tutorial/SkipByUnlockConditionStep.h"

namespace plyfold {

// A step that waits until its predicate (ConditionResult) holds, testing it once per frame.
class WaitUntilStep : public SkipByUnlockConditionStep {
public:
    virtual bool ConditionResult() { return true; }
    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        SkipByUnlockConditionStep::Fields(v);
    }
};

}  // namespace plyfold
