#pragma once

#include "tutorial/SkipByUnlockConditionStep.h"
#include "tutorial/TutorialCheckpoint.h"

namespace plyfold {

// Declares a checkpoint completed at once: recorded, saved and published, as if its tutorial had
// run to its end.
class CompleteTutorialStep : public SkipByUnlockConditionStep {
public:
    TutorialCheckpoint checkpoint = TutorialCheckpoint::Introduction;

    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        SkipByUnlockConditionStep::Fields(v);
        v.Field("checkpoint", checkpoint);
    }
};

}  // namespace plyfold
