#pragma once

#include "engine/tween/Sequence.h"
#include "ui/ISwitchAnimator.h"
#include "ui/RectTransformSizeRefSwitch.h"

namespace plyfold {

// The size-reference switch, animated: tweens anchors, offsets, pivot and position towards the
// state's reference rectangle with the default ease.
class RectTransformSizeRefSwitchAnimator : public RectTransformSizeRefSwitch, public ISwitchAnimator {
public:
    bool switchAnchor = true;
    bool tweening = false;
    float duration = 1.0f;

    engine::Sequence& Tween() { return tween_; }
    float Duration() const override { return duration; }
    void SetDuration(float value) override { duration = value; }
    void StartTween(int last, int currentIndex) override;
    using GraphicSwitch::Switch;
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        RectTransformSizeRefSwitch::Fields(v);
        v.Field("switchAnchor", switchAnchor);
        v.Field("duration", duration);
    }

private:
    engine::Sequence tween_;
};

}  // namespace plyfold
