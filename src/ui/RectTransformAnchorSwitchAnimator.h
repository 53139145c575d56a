#pragma once

#include "engine/rx/Subject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "ui/ISwitchAnimator.h"
#include "ui/RectTransformAnchorSwitch.h"

namespace plyfold {

// The anchor switch, animated: tweens the rectangle from its present layout to the state's. A
// switch during an animation first ends the running one at its target layout.
class RectTransformAnchorSwitchAnimator : public RectTransformAnchorSwitch, public ISwitchAnimator {
public:
    engine::rx::Subject<int> onTweenStart;
    engine::rx::Subject<int> onTweenEnd;
    float duration = 1.0f;
    // Also animate and set the anchors.
    bool switchAnchor = true;
    engine::Ease easeType = engine::Ease::Linear;
    bool tweening = false;

    engine::Sequence& Tween() { return tween_; }
    float Duration() const override { return duration; }
    void SetDuration(float value) override { duration = value; }
    void StartTween(int last, int currentIndex) override;
    using GraphicSwitch::Switch;
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        RectTransformAnchorSwitch::Fields(v);
        v.Field("duration", duration);
        v.Field("switchAnchor", switchAnchor);
        v.Field("easeType", easeType);
    }

private:
    engine::Sequence tween_;
};

}  // namespace plyfold
