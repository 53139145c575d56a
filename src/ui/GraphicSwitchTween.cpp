/*
 * Builds a sequence of index changes and waits, and ties it to the component: enabling can play
 * it, disabling kills it.
 */
#include "ui/GraphicSwitchTween.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace plyfold {

void GraphicSwitchTween::PrepareTween() {
    if (intervals.size() != values.size()) engine::Log::Error("GraphicSwitchTween intervals.Length != values.Length");
    size_t n = std::min(intervals.size(), values.size());
    sequence = engine::Tweens::CreateSequence();
    // Owned by the component: destroying it drops the sequence.
    sequence.SetId(engine::TweenId(this)).SetTarget(this);
    // A value is set before its own interval: with intervals 1 and 2, the second value comes 1
    // after the first.
    for (size_t i = 0; i < n; ++i) {
        int value = values[i];
        engine::Ref<GraphicSwitch> sw = target;
        // Target and value are captured here, so later edits of the fields show only once the
        // sequence is built again.
        sequence.AppendCallback([sw, value] {
            if (sw) sw->Switch(value);
        });
        sequence.AppendInterval(intervals[i]);
    }
    sequence.SetDelay(delay).SetLoops(loops, loopType);
    sequence.Pause();
}

void GraphicSwitchTween::PlayTween() {
    sequence.Kill(false);
    PrepareTween();
    sequence.Play();
}

void GraphicSwitchTween::PauseTween() { sequence.Pause(); }

void GraphicSwitchTween::StopTween(bool complete) { sequence.Kill(complete); }

void GraphicSwitchTween::OnEnabled() {
    if (playOnEnable) PlayTween();
}

void GraphicSwitchTween::OnDisabled() { sequence.Kill(false); }

}  // namespace plyfold
