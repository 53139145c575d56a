/*
 * Switches layouts with an animation: Switch settles the index and ends the running sequence, then
 * StartTween builds a new one that reports its start, moves the target, finishes and reports its
 * end.
 */
#include "ui/RectTransformAnchorSwitchAnimator.h"

#include "engine/tween/Tweens.h"
#include "ui/RectLayoutTween.h"

namespace plyfold {

void RectTransformAnchorSwitchAnimator::Switch(int idx) {
    if (!enabled()) return;
    SetCurrentIndex(idx);
    // With three options an index of 3 becomes 0; a negative one passes through and finds no
    // layout, so no tween starts.
    if (currentIdx_ >= NumOfOptions()) SetCurrentIndex(0);
    // Completed before the next build, because the new tweens are chosen by comparing the target's
    // present values with the layout.
    if (tween_.IsActive()) tween_.Kill(true);
    StartTween(-1, currentIdx_);
}

void RectTransformAnchorSwitchAnimator::StartTween(int last, int currentIndex) {
    (void)last;
    RectAnchorData layout;
    if (!targetTransform || !LayoutOf(currentIndex, layout)) return;
    tweening = true;
    tween_ = engine::Tweens::CreateSequence();
    // Owned by the switch: destroying it drops the animation.
    tween_.SetId(engine::TweenId(this)).SetTarget(this);
    tween_.AppendCallback([this, currentIndex] { onTweenStart.OnNext(currentIndex); });
    int joined = RectLayoutTween::JoinPropertyTweens(tween_, *targetTransform, layout, duration, switchAnchor, easeType);
    // The layout is captured by value, since the callback runs after this method has returned.
    auto finish = [this, layout] {
        if (targetTransform) RectLayoutTween::Finish(*targetTransform, layout, switchAnchor);
        tweening = false;
    };
    if (joined == 0) {
        // Already in place: nothing moves, so the steps run now, in their order.
        tween_.Kill(false);
        onTweenStart.OnNext(currentIndex);
        finish();
        onTweenEnd.OnNext(currentIndex);
        return;
    }
    // Runs before the end notice, so subscribers to onTweenEnd find tweening already false.
    tween_.AppendCallback(finish);
    tween_.AppendCallback([this, currentIndex] { onTweenEnd.OnNext(currentIndex); });
}

}  // namespace plyfold
