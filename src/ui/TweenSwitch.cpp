/*
 * Builds one sequence per Switch: the backward play of the previous entry, a wait, then the
 * forward play of the new one. A further Switch kills the sequence in progress, so its remaining
 * steps are dropped.
 */
#include "ui/TweenSwitch.h"

#include "engine/tween/Tweens.h"

namespace plyfold {

TweenAnimation* TweenSwitch::At(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(tweenAnimations.size())) return nullptr;
    return tweenAnimations[static_cast<size_t>(idx)].get();
}

void TweenSwitch::Switch(int idx) {
    if (!enabled()) return;
    sequence.Kill(false);
    sequence = engine::Tweens::CreateSequence();
    // Owned by the switch: destroying it drops the sequence.
    sequence.SetId(engine::TweenId(this)).SetTarget(this);
    sequence.Pause();
    // Read before GraphicSwitch::Switch, which can change currentIdx_.
    int last = currentIdx_;
    if (idx != last) {
        if (TweenAnimation* previous = At(last)) {
            engine::Ref<TweenAnimation> ref = previous;
            sequence.AppendCallback([ref] {
                if (ref) ref->DOPlayBackwards();
            });
            // The callback takes up no sequence time itself, hence the wait: duration 0.5 and
            // delay 0.25 give 0.75 seconds.
            sequence.AppendInterval(previous->duration() + previous->delay());
        }
    }
    GraphicSwitch::Switch(idx);
    engine::Ref<TweenAnimation> current = At(currentIdx_);
    sequence.AppendCallback([current] {
        if (current) current->DOPlayForward();
    });
    sequence.Play();
}

void TweenSwitch::Update() {
    if (!play) return;
    sequence.Play();
    play = false;
}

}  // namespace plyfold
