#pragma once

#include "ui/GraphicSwitchCombo.h"
#include "ui/ISwitchAnimator.h"

namespace plyfold {

// A combo of animated switches that also sets their animation duration. Its children start
// their own animations when it switches them, so it starts none itself.
class SwitchAnimatorControl : public GraphicSwitchCombo, public ISwitchAnimator {
public:
    // -1 without children; else the duration of the last animated child (0 when none is).
    float Duration() const override;
    void SetDuration(float value) override;
    // Not supported: raises InvalidOperationException.
    void StartTween(int last, int currentIndex) override;
};

}  // namespace plyfold
