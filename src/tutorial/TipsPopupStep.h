#pragma once

#include "tutorial/SkipByUnlockConditionStep.h"

#include <string>

namespace plyfold {

// Shows the tutorial's tips page once per tip of `Key` ("|" between them), each until the player
// closes it, and records every closed tip in the save; with `checkShown` the tips already
// recorded are left out.
class TipsPopupStep : public SkipByUnlockConditionStep {
public:
    std::string Key;
    bool checkShown = false;

    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        SkipByUnlockConditionStep::Fields(v);
        v.Field("Key", Key);
        v.Field("checkShown", checkShown);
    }
};

}  // namespace plyfold
