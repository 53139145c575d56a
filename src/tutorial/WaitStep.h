#pragma once

#include "tutorial/SkipByUnlockConditionStep.h"

#include <cstdint>

namespace plyfold {

// Waits `time` milliseconds of game time when it is above 0; otherwise goes on at once.
class WaitStep : public SkipByUnlockConditionStep {
public:
    int32_t time = 0;

    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        SkipByUnlockConditionStep::Fields(v);
        v.Field("time", time);
    }
};

}  // namespace plyfold
