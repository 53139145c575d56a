/*
 * Builds a sequence of waits, each followed by a flip of the target's enabled flag. PlayTween
 * kills the old sequence and builds another, so changed settings count from the next play.
 */
#include "ui/ComponentOnOffTween.h"

#include "engine/tween/Tweens.h"

namespace plyfold {

void ComponentOnOffTween::PrepareTween() {
    sequence = engine::Tweens::CreateSequence();
    sequence.SetId(engine::TweenId(this)).SetTarget(this);
    for (float interval : intervals) {
        sequence.AppendInterval(interval);
        engine::Ref<engine::Component> t = target;
        sequence.AppendCallback([t] {
            // Flips instead of setting, so an odd number of intervals leaves the target reversed
            // after a pass.
            if (t) t->set_enabled(!t->enabled());
        });
    }
    sequence.SetDelay(delay).SetLoops(loops, loopType);
    sequence.Pause();
}

void ComponentOnOffTween::PlayTween() {
    sequence.Kill(false);
    PrepareTween();
    sequence.Play();
}

void ComponentOnOffTween::PauseTween() { sequence.Pause(); }

void ComponentOnOffTween::StopTween(bool complete) { sequence.Kill(complete); }

}  // namespace plyfold
