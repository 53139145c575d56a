#pragma once

#include "engine/ui/Color.h"
#include "tutorial/SkipByUnlockConditionStep.h"

namespace plyfold {

// Blocks or releases the player's input. Overlay mode: the finger overlay's blocker and
// full-screen button, and its dim colour. Input mode: every layer's taps (except the tutorial's),
// world selection and camera control, switched off or back on together.
class BlockUserControlStep : public SkipByUnlockConditionStep {
public:
    bool block = true;
    bool dim = true;
    // Transparent by default: input is blocked without darkening the screen.
    engine::Color dimColor{0, 0, 0, 0};
    bool viewRaycasterMode = false;
    bool disableAllViewRaycaster = false;

    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        SkipByUnlockConditionStep::Fields(v);
        v.Field("block", block);
        v.Field("dim", dim);
        v.Field("dimColor", dimColor);
        v.Field("viewRaycasterMode", viewRaycasterMode);
        v.Field("disableAllViewRaycaster", disableAllViewRaycaster);
    }
};

}  // namespace plyfold
