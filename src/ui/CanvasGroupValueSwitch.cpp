/*
 * Gives all its canvas groups the value stored at the current index. The enabled flag changes at
 * once; with fade on, alpha moves by a tween and touches stay off until it completes.
 */
#include "ui/CanvasGroupValueSwitch.h"

#include "engine/tween/Tweens.h"

namespace plyfold {

void CanvasGroupValueSwitch::Apply(engine::CanvasGroup& group, const CanvasGroupValue& value) {
    engine::Tweens::Kill(&group, true);
    group.set_enabled(value.enable);
    if (!fade) {
        group.set_alpha(value.alpha);
        group.set_interactable(value.interactable);
        group.set_blocksRaycasts(value.blocksRaycasts);
        return;
    }
    group.set_interactable(false);
    group.set_blocksRaycasts(false);
    engine::Ref<engine::CanvasGroup> ref = &group;
    engine::Tweens::To<float>(
        &group, [ref] { return ref ? ref->alpha() : 0.0f; },
        [ref](const float& a) {
            if (ref) ref->set_alpha(a);
        },
        value.alpha, fadeInDuration)
        .SetDelay(fadeInDelay)
        .OnComplete([ref, value] {
            if (!ref) return;
            ref->set_interactable(value.interactable);
            ref->set_blocksRaycasts(value.blocksRaycasts);
        });
}

// A disabled switch keeps its index and applies that value again; an index outside the list leaves
// the groups as they are.
void CanvasGroupValueSwitch::Switch(int idx) {
    if (enabled()) GraphicSwitch::Switch(idx);
    if (currentIdx_ < 0 || currentIdx_ >= NumOfOptions()) return;
    // A copy, which the completion callback copies once more because it can run after this call
    // has returned.
    const CanvasGroupValue value = values[static_cast<size_t>(currentIdx_)];
    for (auto& ref : canvasGroups)
        if (engine::CanvasGroup* g = ref.get()) Apply(*g, value);
}

}  // namespace plyfold
