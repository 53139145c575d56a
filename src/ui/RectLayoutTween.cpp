/*
 * Compares a rectangle with a wanted layout property by property and joins a tween to the caller's
 * sequence for each one that differs. Same makes the comparison, and Vec2Tween builds the tweens
 * that the offset helpers do not cover. Finish writes end values directly and is meant to run once
 * the tweens are done.
 */
#include "ui/RectLayoutTween.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/TweenObservableExtensions.h"

#include <functional>

namespace plyfold {

namespace {

// Compares squared lengths, so no root is needed: a gap of 0.000005 gives 2.5e-11 and counts as
// equal, 0.00002 gives 4e-10 and does not.
bool Same(glm::vec2 a, glm::vec2 b) {
    glm::vec2 d = a - b;
    return d.x * d.x + d.y * d.y < 9.9999994e-11f;
}

engine::Tween Vec2Tween(engine::RectTransform& rect, glm::vec2 (engine::RectTransform::*get)() const,
                        void (engine::RectTransform::*set)(glm::vec2), glm::vec2 end, float duration) {
    // Captured by both lambdas, so a step after the rectangle is gone does nothing.
    engine::Ref<engine::RectTransform> ref = &rect;
    return engine::Tweens::To<glm::vec2>(
        &rect, [ref, get] { return ref ? (ref.get()->*get)() : glm::vec2(0); },
        [ref, set](const glm::vec2& v) {
            if (ref) (ref.get()->*set)(v);
        },
        end, duration);
}

}  // namespace

// The choice of tweens rests on the rectangle's values at the time of the call, so an animation
// still running on it must be ended first.
int RectLayoutTween::JoinPropertyTweens(engine::Sequence& sequence, engine::RectTransform& rect,
                                         const RectAnchorData& layout, float duration, bool switchAnchor,
                                         engine::Ease ease) {
    using RT = engine::RectTransform;
    // Zero tells the caller that nothing will move.
    int joined = 0;
    auto join = [&](engine::Tween t) {
        sequence.Join(t.SetEase(ease));
        ++joined;
    };
    if (switchAnchor) {
        if (!Same(rect.anchorMax(), layout.anchorMax))
            join(Vec2Tween(rect, &RT::anchorMax, &RT::set_anchorMax, layout.anchorMax, duration));
        if (!Same(rect.anchorMin(), layout.anchorMin))
            join(Vec2Tween(rect, &RT::anchorMin, &RT::set_anchorMin, layout.anchorMin, duration));
    }
    if (!Same(rect.offsetMax(), layout.offsetMax))
        join(TweenObservableExtensions::DOOffsetMax(rect, layout.offsetMax, duration));
    if (!Same(rect.offsetMin(), layout.offsetMin))
        join(TweenObservableExtensions::DOOffsetMin(rect, layout.offsetMin, duration));
    if (!Same(rect.pivot(), layout.pivot)) join(Vec2Tween(rect, &RT::pivot, &RT::set_pivot, layout.pivot, duration));
    if (!Same(rect.anchoredPosition(), layout.anchoredPosition))
        join(Vec2Tween(rect, &RT::anchoredPosition, &RT::set_anchoredPosition, layout.anchoredPosition, duration));
    return joined;
}

// Offsets and pivot are not written here; without switchAnchor only the anchored position is.
void RectLayoutTween::Finish(engine::RectTransform& rect, const RectAnchorData& layout, bool switchAnchor) {
    rect.set_anchoredPosition(layout.anchoredPosition);
    if (switchAnchor) {
        rect.set_anchorMax(layout.anchorMax);
        rect.set_anchorMin(layout.anchorMin);
    }
}

}  // namespace plyfold
