/*
 * Applies one index to a list of canvas groups. The base switch takes the index, then the group at
 * that position is shown and the others are hidden, at once or by a tween; an index that matches
 * no group hides them all.
 */
#include "ui/CanvasGroupSwitch.h"

#include "engine/tween/Tweens.h"

namespace plyfold {

namespace {

engine::Tween FadeGroup(engine::CanvasGroup& group, float alpha, float duration) {
    // The tween can outlast the group, so its callbacks test this reference at each use.
    engine::Ref<engine::CanvasGroup> ref = &group;
    return engine::Tweens::To<float>(
        &group, [ref] { return ref ? ref->alpha() : 0.0f; },
        [ref](const float& a) {
            if (ref) ref->set_alpha(a);
        },
        alpha, duration);
}

}  // namespace

void CanvasGroupSwitch::ShowGroup(engine::CanvasGroup& group, bool show) {
    // Comes before any state is set: the completion of an earlier fade-in would otherwise turn
    // touches on for a group hidden since.
    engine::Tweens::Kill(&group, true);
    if (show) {
        if (fade) {
            // The fade starts from 0 even for a visible group, so applying the same index again
            // replays it.
            group.set_alpha(0);
            engine::Ref<engine::CanvasGroup> ref = &group;
            FadeGroup(group, 1, fadeInDuration).SetDelay(fadeInDelay).OnComplete([ref] {
                if (!ref) return;
                ref->set_interactable(true);
                ref->set_blocksRaycasts(true);
            });
        } else {
            group.set_alpha(1);
            group.set_interactable(true);
            group.set_blocksRaycasts(true);
        }
        return;
    }
    group.set_interactable(false);
    group.set_blocksRaycasts(false);
    if (fade)
        FadeGroup(group, 0, fadeOutDuration).SetDelay(fadeOutDelay);
    else
        group.set_alpha(0);
}

void CanvasGroupSwitch::ApplyGroups() {
    for (size_t i = 0; i < canvasGroups.size(); ++i)
        if (engine::CanvasGroup* g = canvasGroups[i].get()) ShowGroup(*g, static_cast<int>(i) == currentIdx_);
}

void CanvasGroupSwitch::Switch(int idx) {
    if (enabled()) GraphicSwitch::Switch(idx);
    ApplyGroups();
}

}  // namespace plyfold
