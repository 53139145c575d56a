#pragma once

#include "tutorial/SkipByUnlockConditionStep.h"

#include <cstdint>

namespace plyfold {

// A step that answers a test of the game (IsPass): once, or with keepCheck again every interval
// until it passes, or fails once more than keepCheckTime has been spent polling (counted in
// intervals; -1 polls for as long as the tutorial runs).
class ConditionStep : public SkipByUnlockConditionStep {
public:
    // Milliseconds between two tests; below 1 the test runs every frame.
    int32_t interval = 1000;
    bool keepCheck = false;
    int32_t keepCheckTime = -1;

    virtual bool IsPass() { return true; }
    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        SkipByUnlockConditionStep::Fields(v);
        v.Field("interval", interval);
        v.Field("keepCheck", keepCheck);
        v.Field("keepCheckTime", keepCheckTime);
    }
};

}  // namespace plyfold
