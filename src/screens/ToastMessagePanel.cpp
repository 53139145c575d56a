/*
 * Moves and fades a toast with two tweens joined in one sequence, so both run side by side for the
 * same duration. Showing and hiding share AddSlide and differ only in start height, end height and
 * final alpha.
 */
#include "screens/ToastMessagePanel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/TweenSettings.h"

namespace plyfold {

bool ToastMessagePanel::CanvasBlocksRaycasts() {
    engine::CanvasGroup* group = CanvasGroup();
    return group && group->blocksRaycasts();
}

void ToastMessagePanel::SetCanvasBlocksRaycasts(bool value) {
    (void)value;
    // A touch on a button under the toast must reach the button (and also dismisses the toast).
    if (engine::CanvasGroup* group = CanvasGroup()) group->set_blocksRaycasts(false);
}

engine::RectTransform* ToastMessagePanel::PanelTransformForHeight() {
    // The fallback is stored in the field, so the lookup is not repeated once it has succeeded.
    if (!panelTransform) panelTransform = PanelTransform();
    return panelTransform.get();
}

engine::Sequence ToastMessagePanel::PlayTween(bool show) { return PlayCanvasGroupTween(show); }

void ToastMessagePanel::AddShowTween(engine::Sequence& sequence) { AddSlide(sequence, enterY, stayY, 1.0f); }

void ToastMessagePanel::AddHideTween(engine::Sequence& sequence) { AddSlide(sequence, stayY, exitY, 0.0f); }

void ToastMessagePanel::AddSlide(engine::Sequence& sequence, float fromY, float toY, float alpha) {
    engine::RectTransform* frame = PanelTransformForHeight();
    // With a height of 200, a fromY of -1 and a toY of 0.5 move the content from -200 to 100.
    // Without a frame the height is 0 and only the fade is seen.
    const float height = frame ? frame->rect().height : 0.0f;
    if (engine::RectTransform* moving = content.get()) {
        glm::vec2 start = moving->anchoredPosition();
        start.y = height * fromY;
        // The start is applied at once, so the toast does not flash at its former place before the
        // tween's first step.
        moving->set_anchoredPosition(start);
        engine::Ref<engine::RectTransform> ref(moving);
        sequence.Join(engine::Tweens::To<float>(
            moving, [ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
            [ref](const float& y) {
                if (!ref) return;
                // The position is read anew and only y is changed, which leaves x to others.
                glm::vec2 p = ref->anchoredPosition();
                p.y = y;
                ref->set_anchoredPosition(p);
            },
            height * toY, duration));
    }
    if (engine::CanvasGroup* group = CanvasGroup()) {
        // The fade starts at the opposite end: a target of 1 begins at 0, a target of 0 at 1.
        group->set_alpha(1.0f - alpha);
        engine::Ref<engine::CanvasGroup> ref(group);
        sequence.Join(engine::Tweens::To<float>(
                          group, [ref] { return ref ? ref->alpha() : 0.0f; },
                          [ref](const float& a) {
                              if (ref) ref->set_alpha(a);
                          },
                          alpha, duration)
                          .SetEase(TweenSettings::DefaultFadeInOutEaseType));
    }
}

}  // namespace plyfold
