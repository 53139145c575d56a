/*
 * Wraps the action for the whole group in a sequence with a single callback, so a newer Switch can
 * kill a pending one before it touches the components.
 */
#include "ui/TweenOnOffSwitchCombo.h"

#include "engine/tween/Tweens.h"

namespace plyfold {

void TweenOnOffSwitchCombo::Switch(int idx) {
    if (!enabled()) return;
    sequence.Kill(false);
    sequence = engine::Tweens::CreateSequence();
    sequence.Pause();
    GraphicSwitch::Switch(idx);
    // The callback runs later, so it gets copies and acts on the state as it was at the switch.
    auto targetsNow = targets;
    bool on = idx != 0;
    bool backwards = playBackwards;
    sequence.AppendCallback([targetsNow, on, backwards] {
        for (auto& t : targetsNow) {
            if (!t) continue;
            if (on)
                t->DORestart();
            else if (backwards)
                t->DOPlayBackwards();
            else
                t->DORewind();
        }
    });
    sequence.Play();
}

void TweenOnOffSwitchCombo::SetDuration(float d) {
    for (auto& t : targets) {
        if (!t) continue;
        t->set_duration(d);
        t->RecreateTweenAndPlay();
    }
}

}  // namespace plyfold
