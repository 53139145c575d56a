#pragma once

#include "engine/rx/Observable.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <glm/vec2.hpp>
#include <string>

namespace engine {
class RectTransform;
}

namespace plyfold {

class TweenAnimation;

// Glue between tweens and the reactive streams the scripted sequences wait on, and the corner
// offset tweens of rectangles. Every bridge is cold: nothing happens until a subscription, and
// each subscription repeats the set-up. Each emits its source once when the source completes,
// then completes; a source killed first never emits.
//
// The bridges listen for completion beside the tween's own callbacks rather than replacing its
// completion callback, so an OnComplete set by the tween's maker still runs, and a second
// subscriber is notified as well as the first.
class TweenObservableExtensions {
public:
    // Corner offset tweens; the rectangle is the tween's target, so killing its tweens stops them.
    static engine::Tween DOOffsetMax(engine::RectTransform& rect, glm::vec2 endValue, float duration,
                                     bool snapping = false);
    static engine::Tween DOOffsetMin(engine::RectTransform& rect, glm::vec2 endValue, float duration,
                                     bool snapping = false);

    // Ending the subscription before the tween completes kills it without completing it.
    static engine::rx::Observable<engine::Tween> OnCompleteAsObservable(const engine::Tween& tween);
    // Plays the sequence on subscription; ending the subscription kills it without completing it.
    static engine::rx::Observable<engine::Sequence> PlayAsObservable(const engine::Sequence& sequence);

    // Tween components: the stream emits when the component's own tween completes, also for the
    // id forms that play other tweens as well. Ending these subscriptions leaves the tweens running.
    static engine::rx::Observable<TweenAnimation*> DOPlayAsObservable(TweenAnimation& animation, bool rewind);
    static engine::rx::Observable<TweenAnimation*> DOPlayByIdAsObservable(TweenAnimation& animation,
                                                                          std::string id, bool rewind);
    static engine::rx::Observable<TweenAnimation*> DOPlayAllByIdAsObservable(TweenAnimation& animation,
                                                                             std::string id, bool rewind);
    static engine::rx::Observable<TweenAnimation*> DORestartAsObservable(TweenAnimation& animation, bool fromHere);
    static engine::rx::Observable<TweenAnimation*> DORestartByIdAsObservable(TweenAnimation& animation,
                                                                             std::string id);
    static engine::rx::Observable<TweenAnimation*> DORestartAllByIdAsObservable(TweenAnimation& animation,
                                                                                std::string id);
};

}  // namespace plyfold
