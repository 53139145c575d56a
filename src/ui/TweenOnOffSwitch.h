#pragma once

#include "engine/scene/Ref.h"
#include "ui/GraphicSwitch.h"
#include "ui/TweenAnimation.h"

namespace plyfold {

// One tween component played forwards when on and backwards (or stopped) when off. Once a
// forward play completes the switch reports the off state without playing backwards.
class TweenOnOffSwitch : public GraphicSwitch {
public:
    engine::Ref<TweenAnimation> target;
    bool playBackwardWhenOff = true;
    bool rewindWhenStop = false;

    int NumOfOptions() override { return 2; }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;
    void OnActivate() override;
    // Pauses the tween, rewinding it when asked.
    void Stop();
    // The component's duration; its tween is rebuilt and played at once.
    void SetDuration(float d);

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("target", target);
        v.Field("playBackwardWhenOff", playBackwardWhenOff);
        v.Field("rewindWhenStop", rewindWhenStop);
    }

private:
    void WatchCompletion();
};

}  // namespace plyfold
