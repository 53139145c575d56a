/*
 * Plays one component forwards or backwards, and sets the completion callback again wherever a new
 * tween may be in place: on activation, after a forward play and after a duration change.
 */
#include "ui/TweenOnOffSwitch.h"

namespace plyfold {

void TweenOnOffSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    if (!target) return;
    if (idx != 0) {
        target->DOPlayForward();
        WatchCompletion();
    } else if (playBackwardWhenOff) {
        target->DOPlayBackwards();
    } else {
        Stop();
    }
}

void TweenOnOffSwitch::OnActivate() { WatchCompletion(); }

void TweenOnOffSwitch::WatchCompletion() {
    if (!target || !target->tween.IsActive()) return;
    engine::Ref<TweenOnOffSwitch> self = this;
    // SetCurrentIndex is used because Switch(0) could start the backward play; the Ref covers a
    // tween that outlives the switch.
    target->tween.OnComplete([self] {
        if (self) self->SetCurrentIndex(0);
    });
}

void TweenOnOffSwitch::Stop() {
    if (!target) return;
    target->DOPause();
    if (rewindWhenStop) target->DORewind();
}

void TweenOnOffSwitch::SetDuration(float d) {
    if (!target) return;
    target->set_duration(d);
    target->RecreateTweenAndPlay();
    WatchCompletion();
}

}  // namespace plyfold
