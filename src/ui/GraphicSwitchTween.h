#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTypes.h"
#include "ui/GraphicSwitch.h"

#include <vector>

namespace plyfold {

// Steps a switch through a list of indices at given intervals: value i is shown after the
// delay plus the intervals before it; played when enabled.
class GraphicSwitchTween : public engine::Component {
public:
    float delay = 0;
    engine::Ref<GraphicSwitch> target;
    std::vector<float> intervals;
    std::vector<int> values;
    int loops = 1;
    engine::LoopType loopType = engine::LoopType::Restart;
    bool playOnEnable = true;
    engine::Sequence sequence;

    // Kills a present sequence, prepares a new one and plays it.
    void PlayTween();
    void PauseTween();
    // Kills the sequence (completing it when asked).
    void StopTween(bool complete = false);
    // Builds the sequence, paused; a length mismatch is logged and only the pairs both lists
    // have are used.
    void PrepareTween();

    template <class V>
    void Fields(V& v) {
        v.Field("delay", delay);
        v.Field("target", target);
        v.Field("intervals", intervals);
        v.Field("values", values);
        v.Field("loops", loops);
        v.Field("playOnEnable", playOnEnable);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace plyfold
