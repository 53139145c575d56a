/*
 * Keeps the last played component in target: Switch stops that one before moving target to the
 * chosen entry, and an off index leaves target in place, so the off handling still knows which
 * component to reverse or stop.
 */
#include "ui/TweenAnimationsOnOffSwitch.h"

namespace plyfold {

void TweenAnimationsOnOffSwitch::Switch(int idx) {
    if (!enabled()) return;
    SetCurrentIndex(idx);
    // With three components, index 3 becomes -1 and falls through to the off handling.
    if (currentIdx_ >= NumOfOptions()) SetCurrentIndex(-1);
    if (currentIdx_ >= 0) {
        Stop();
        target = tweenAnimations[static_cast<size_t>(currentIdx_)];
        if (target) target->DOPlayForward();
        return;
    }
    if (playBackwardWhenOff) {
        if (target) target->DOPlayBackwards();
    } else {
        Stop();
    }
}

void TweenAnimationsOnOffSwitch::Stop() {
    if (!target) return;
    target->DOPause();
    if (rewindWhenStop) target->DORewind();
    target->DOComplete();
}

void TweenAnimationsOnOffSwitch::SetDuration(int idx, float d) {
    if (idx < 0 || idx >= NumOfOptions()) return;
    TweenAnimation* a = tweenAnimations[static_cast<size_t>(idx)].get();
    if (!a) return;
    a->set_duration(d);
    a->RecreateTweenAndPlay();
}

}  // namespace plyfold
