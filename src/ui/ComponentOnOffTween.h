/*
 * Holds the settings of a blink and the sequence made from them, which pausing and stopping act
 * on.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTypes.h"

#include <vector>

namespace plyfold {

// Blinks a component: after each interval its enabled flag flips.
class ComponentOnOffTween : public engine::Component {
public:
    float delay = 0;
    engine::Ref<engine::Component> target;
    // One flip per entry, each wait counted from the flip before: 0.5 and 0.2 flip at 0.5 and 0.7.
    std::vector<float> intervals;
    int loops = 1;
    // Not among the Fields, so it stays Restart unless code sets it.
    engine::LoopType loopType = engine::LoopType::Restart;
    engine::Sequence sequence;

    void PlayTween();
    void PauseTween();
    void StopTween(bool complete = false);
    void PrepareTween();

    template <class V>
    void Fields(V& v) {
        v.Field("delay", delay);
        v.Field("target", target);
        v.Field("intervals", intervals);
        v.Field("loops", loops);
    }
};

}  // namespace plyfold
