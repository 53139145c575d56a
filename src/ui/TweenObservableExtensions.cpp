/*
 * Turns the completion of tweens into streams and builds the corner offset tweens. The component
 * forms all go through ComponentBridge and differ in the rewind flag and the start action they
 * pass; the start action runs on subscription, before the completion listener is attached. The
 * plain tween and sequence forms rest on the tween's own completion stream instead.
 */
#include "ui/TweenObservableExtensions.h"

#include "engine/rx/Factories.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/TweenAnimation.h"

#include <functional>
#include <memory>

namespace plyfold {

namespace {

// `max` selects the corner for getter and setter alike, so both work on the same property. Each
// tests the Ref on every call: once it is empty the getter yields zero and the setter writes
// nothing.
engine::Tween OffsetTween(engine::RectTransform& rect, bool max, glm::vec2 end, float duration, bool snapping) {
    engine::Ref<engine::RectTransform> ref = &rect;
    return engine::Tweens::To<glm::vec2>(
               &rect, [ref, max] { return !ref ? glm::vec2(0) : max ? ref->offsetMax() : ref->offsetMin(); },
               [ref, max](const glm::vec2& v) {
                   if (!ref) return;
                   if (max)
                       ref->set_offsetMax(v);
                   else
                       ref->set_offsetMin(v);
               },
               end, duration)
        .SetSnapping(snapping);
}

// A component bridge: `start` plays or restarts on subscription; the stream emits when the
// component's own tween completes. Ending the subscription leaves the tweens running.
engine::rx::Observable<TweenAnimation*> ComponentBridge(TweenAnimation& animation, bool rewind,
                                                        std::function<void(TweenAnimation&)> start) {
    // A Ref is captured because the subscription may come long after this call, when a bare
    // reference could dangle.
    engine::Ref<TweenAnimation> ref = &animation;
    return engine::rx::Create<TweenAnimation*>(
        [ref, rewind, start](engine::rx::ObserverPtr<TweenAnimation*> observer) -> engine::rx::Disposable {
            TweenAnimation* a = ref.get();
            // With the component gone the observer gets neither a value nor a completion.
            if (!a) return {};
            if (rewind) a->DORewind();
            // `start` and the listener both need a live tween, so one is built if none is active.
            if (!a->tween.IsActive()) a->CreateTween(false);
            // Started first: a restart from here rebuilds the tween, and the listener belongs on
            // the one that then runs. Tweens move on frame updates, so nothing completes inside.
            start(*a);
            engine::Tween own = a->tween;
            const auto& core = own.core();
            if (!core) return {};
            // A completion listener beside the tween's callbacks. Ending the subscription removes
            // only the listener: the tween goes on.
            std::weak_ptr<engine::detail::TweenCore> weak = core;
            // An end without completion is ignored and sends nothing at all. The emitted pointer
            // is read from the Ref at completion time.
            int token = core->AddListener([observer, ref](bool completed) {
                if (!completed) return;
                observer->OnNext(ref.get());
                observer->OnCompleted();
            });
            // The weak pointer keeps a held subscription from prolonging the tween's life. The
            // token is checked because the listener may already be gone when the subscription
            // ends.
            return engine::rx::Disposable([weak, token] {
                if (auto c = weak.lock(); c && c->HasListener(token)) c->RemoveListener(token);
            });
        });
}

}  // namespace

engine::Tween TweenObservableExtensions::DOOffsetMax(engine::RectTransform& rect, glm::vec2 endValue, float duration,
                                                     bool snapping) {
    return OffsetTween(rect, true, endValue, duration, snapping);
}

engine::Tween TweenObservableExtensions::DOOffsetMin(engine::RectTransform& rect, glm::vec2 endValue, float duration,
                                                     bool snapping) {
    return OffsetTween(rect, false, endValue, duration, snapping);
}

// Makes no Play call, unlike PlayAsObservable below, so starting the tween is up to the caller.
engine::rx::Observable<engine::Tween> TweenObservableExtensions::OnCompleteAsObservable(const engine::Tween& tween) {
    return tween.CompletionAsObservable();
}

engine::rx::Observable<engine::Sequence> TweenObservableExtensions::PlayAsObservable(const engine::Sequence& sequence) {
    return engine::rx::Create<engine::Sequence>(
        [sequence](engine::rx::ObserverPtr<engine::Sequence> observer) -> engine::rx::Disposable {
            // A by-copy capture is const inside a lambda that is not mutable; the local copy gives
            // a handle that Play can be called on.
            engine::Sequence s = sequence;
            // Subscribed before Play, so a completion raised during Play still reaches the
            // observer. The inner stream carries a Tween, and the observer is handed the sequence
            // in its place.
            engine::rx::Disposable sub = engine::Tween(s).CompletionAsObservable().Subscribe(
                [observer, s](const engine::Tween&) { observer->OnNext(s); }, [observer] { observer->OnCompleted(); });
            s.Play();
            return sub;
        });
}

engine::rx::Observable<TweenAnimation*> TweenObservableExtensions::DOPlayAsObservable(TweenAnimation& animation,
                                                                                      bool rewind) {
    return ComponentBridge(animation, rewind, [](TweenAnimation& a) { a.DOPlay(); });
}

engine::rx::Observable<TweenAnimation*> TweenObservableExtensions::DOPlayByIdAsObservable(TweenAnimation& animation,
                                                                                          std::string id, bool rewind) {
    // The id is captured by copy, since the action runs on subscription, when this call's
    // parameter no longer exists.
    return ComponentBridge(animation, rewind, [id](TweenAnimation& a) { a.DOPlayById(id); });
}

engine::rx::Observable<TweenAnimation*> TweenObservableExtensions::DOPlayAllByIdAsObservable(
    TweenAnimation& animation, std::string id, bool rewind) {
    return ComponentBridge(animation, rewind, [id](TweenAnimation& a) { a.DOPlayAllById(id); });
}

engine::rx::Observable<TweenAnimation*> TweenObservableExtensions::DORestartAsObservable(TweenAnimation& animation,
                                                                                         bool fromHere) {
    // Passes false for the rewind, as a restart goes back to the beginning by itself.
    return ComponentBridge(animation, false, [fromHere](TweenAnimation& a) { a.DORestart(fromHere); });
}

engine::rx::Observable<TweenAnimation*> TweenObservableExtensions::DORestartByIdAsObservable(TweenAnimation& animation,
                                                                                             std::string id) {
    return ComponentBridge(animation, false, [id](TweenAnimation& a) { a.DORestartById(id); });
}

engine::rx::Observable<TweenAnimation*> TweenObservableExtensions::DORestartAllByIdAsObservable(
    TweenAnimation& animation, std::string id) {
    return ComponentBridge(animation, false, [id](TweenAnimation& a) { a.DORestartAllById(id); });
}

}  // namespace plyfold
