#pragma once

#include "tutorial/SkipByUnlockConditionStep.h"

#include <memory>

namespace plyfold {

class Tutorial;

// Runs another tutorial inline, around the manager: a copy of it with its own cancellation
// source, no tutorial events, no completion recorded; its steps send their events under its
// name. Answers true whatever the nested run's result. Cancelling the outer tutorial (or
// disposing this step) stops the nested run for good.
class RunTutorialStep : public SkipByUnlockConditionStep {
public:
    std::shared_ptr<Tutorial> tutorial;

    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    void Dispose() override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        SkipByUnlockConditionStep::Fields(v);
        v.Field("tutorial", tutorial);
    }

private:
    void StopNested();
    std::shared_ptr<Tutorial> nested_;
};

}  // namespace plyfold
