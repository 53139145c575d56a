#include "ui/SwitchAnimatorControl.h"

#include "engine/core/Exception.h"

namespace plyfold {

float SwitchAnimatorControl::Duration() const {
    if (switches.empty()) return -1;
    float d = 0;
    for (auto& ref : switches)
        if (auto* a = dynamic_cast<ISwitchAnimator*>(ref.get())) d = a->Duration();
    return d;
}

void SwitchAnimatorControl::SetDuration(float value) {
    for (auto& ref : switches)
        if (auto* a = dynamic_cast<ISwitchAnimator*>(ref.get())) a->SetDuration(value);
}

void SwitchAnimatorControl::StartTween(int, int) {
    throw engine::InvalidOperationException("SwitchAnimatorControl starts no animation of its own");
}

}  // namespace plyfold
