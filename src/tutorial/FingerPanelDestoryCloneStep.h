#pragma once

#include "tutorial/SkipByUnlockConditionStep.h"

namespace plyfold {

// Clears the finger overlay: pointer and message off, a lifted target lowered, blocker off. The
// overlay page itself stays.
class FingerPanelDestoryCloneStep : public SkipByUnlockConditionStep {
public:
    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        SkipByUnlockConditionStep::Fields(v);
    }
};

}  // namespace plyfold
