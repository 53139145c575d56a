#pragma once

#include "tutorial/UnlockConditionStep.h"

namespace plyfold {

// The frame of most step kinds around their own work (RunTask): the start delay, the record skip,
// the already-met skip (checkSkip: an already met condition answers at once, as a success, or
// as a failure with failIfSkip), the optional race of the work with the condition
// (subscribeProgress: whichever ends first decides), and the finish delay.
class SkipByUnlockConditionStep : public UnlockConditionStep {
public:
    bool checkSkip = false;
    bool failIfSkip = false;

    // The kind's own work; the base answers false at once.
    virtual engine::Task<bool> RunTask(CancellationSource cancellation);
    engine::Task<bool> Run(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        UnlockConditionStep::Fields(v);
        v.Field("checkSkip", checkSkip);
        v.Field("failIfSkip", failIfSkip);
    }
};

}  // namespace plyfold
