#pragma once

#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

#include <memory>

namespace plyfold {

// Repeats a button's click while it is held: 0.5 s after the press, then after 0.4, 0.3, 0.2 s
// and every 0.1 s from then on. A release resets the pace; the click at release is the button's
// own. The repetition ends when the button stops taking touches or the last pointer leaves.
// The wait is counted on game time frame by frame, carrying each frame's overshoot into the
// next wait, so the clicks do not drift later with every repeat.
class ButtonOnHoldAsClick : public engine::Component {
public:
    float triggerUpgradeInterval = 0.5f;

    engine::Button* button() const { return button_.get(); }

protected:
    void Start() override;
    void Update() override;
    void Teardown() override;

private:
    void StartTimer();
    void OnTimer();
    void Cancel();
    bool CanRepeat() const;

    engine::Ref<engine::Button> button_;
    bool waiting_ = false;
    double elapsed_ = 0;
    engine::rx::Disposable triggerHooks_;
};

}  // namespace plyfold
