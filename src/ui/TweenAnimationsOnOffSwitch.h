#pragma once

#include "engine/scene/Ref.h"
#include "ui/GraphicSwitch.h"
#include "ui/TweenAnimation.h"

#include <vector>

namespace plyfold {

// One tween component per state played forwards; an index outside the table is off (-1) and
// plays the last played component backwards (or stops it).
class TweenAnimationsOnOffSwitch : public GraphicSwitch {
public:
    std::vector<engine::Ref<TweenAnimation>> tweenAnimations;
    bool playBackwardWhenOff = true;
    bool rewindWhenStop = false;
    // The component played last.
    engine::Ref<TweenAnimation> target;

    int NumOfOptions() override { return static_cast<int>(tweenAnimations.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;
    // Pauses the last played component, rewinds it when asked, then completes it.
    void Stop();
    void SetDuration(int idx, float d);

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("tweenAnimations", tweenAnimations);
        v.Field("playBackwardWhenOff", playBackwardWhenOff);
        v.Field("rewindWhenStop", rewindWhenStop);
    }
};

}  // namespace plyfold
