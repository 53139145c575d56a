#pragma once

#include "tutorial/SkipByUnlockConditionStep.h"

#include <cstdint>

namespace plyfold {

// Waits `delay` milliseconds of game time (frames and the time scale), unlike the real-time
// start and finish delays of the step frame.
class DelayStep : public SkipByUnlockConditionStep {
public:
    int32_t delay = 0;

    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        SkipByUnlockConditionStep::Fields(v);
        v.Field("delay", delay);
    }
};

}  // namespace plyfold
