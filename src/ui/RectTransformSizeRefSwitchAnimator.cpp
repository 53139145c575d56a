/*
 * Plays a sequence from the target's present layout to that of the state's reference, then writes
 * the exact end layout. Switch settles the index and ends a running sequence before StartTween
 * builds the next.
 */
#include "ui/RectTransformSizeRefSwitchAnimator.h"

#include "engine/tween/Tweens.h"
#include "ui/RectLayoutTween.h"

namespace plyfold {

void RectTransformSizeRefSwitchAnimator::Switch(int idx) {
    if (!enabled()) return;
    SetCurrentIndex(idx);
    // An index past the end goes back to the first state: with three references, 3 becomes 0.
    if (currentIdx_ >= NumOfOptions()) SetCurrentIndex(0);
    if (tween_.IsActive()) tween_.Kill(true);
    StartTween(-1, currentIdx_);
}

void RectTransformSizeRefSwitchAnimator::StartTween(int last, int currentIndex) {
    (void)last;
    engine::RectTransform* ref = RefAt(currentIndex);
    if (!targetTransform || !ref) return;
    RectAnchorData layout(*ref);
    tweening = true;
    tween_ = engine::Tweens::CreateSequence();
    tween_.SetId(engine::TweenId(this)).SetTarget(this);
    tween_.AppendCallback([] {});
    int joined =
        RectLayoutTween::JoinPropertyTweens(tween_, *targetTransform, layout, duration, switchAnchor, engine::Ease::Unset);
    // The layout is captured by value, so the end step uses the one read at the start even if the
    // reference moves or the index changes meanwhile.
    auto finish = [this, layout] {
        if (targetTransform) RectLayoutTween::Finish(*targetTransform, layout, switchAnchor);
        tweening = false;
    };
    if (joined == 0) {
        // Already in place: nothing to play over, so the end step runs now.
        tween_.Kill(false);
        finish();
        return;
    }
    tween_.AppendCallback(finish);
}

}  // namespace plyfold
