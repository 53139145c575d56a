/*
 * Implements the value-tween settings of the handle and the two ways to wait for a tween's end, a
 * task and a stream. Both waits first settle tweens that have already ended, then add a listener
 * to the core and hold the core weakly in their cancel paths, so that waiting does not keep it
 * alive there.
 */
#include "engine/tween/Tween.h"

namespace engine {

Tween& Tween::SetRelative(bool relative) {
    if (core_ && !core_->touched()) core_->SetRelative(relative);
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (core_) core_->SetSnapping(snapping);
    return *this;
}

Tween& Tween::From(bool relative) {
    // The local reference keeps the core alive through the call even if this handle is reassigned
    // meanwhile.
    if (auto keep = core_) keep->FromEnd(relative);
    return *this;
}

Tween& Tween::FromValue(const TweenValue& value, bool relative) {
    if (auto keep = core_) keep->FromValue(value, relative);
    return *this;
}

namespace detail {

Task<void> CompletionTask(const std::shared_ptr<TweenCore>& core, CancellationToken token) {
    // Completion is tested before Refresh because an auto-killed tween is both complete and
    // killed, and must count as a success.
    if (!core || core->complete()) return CompletedTask();
    if (!core->Refresh()) return Task<void>::FromCanceled();
    TaskCompletionSource<void> tcs;
    // Shared because the listener has to exist before the registration does: a token that fires
    // while registering must already find the listener.
    auto registration = std::make_shared<CancellationTokenRegistration>();
    int listener = core->AddListener([tcs, registration](bool completed) mutable {
        if (completed)
            tcs.TrySetResult();
        else
            tcs.TrySetCanceled();
    });
    if (token.CanBeCanceled()) {
        std::weak_ptr<TweenCore> weak = core;
        *registration = token.Register([weak, listener, tcs]() mutable {
            auto c = weak.lock();
            // Once the listener has been told, a late cancel must not kill a tween that was kept
            // after completing.
            if (!c || !c->HasListener(listener)) return;
            if (c->nested()) {
                // Its sequence plays it; only the wait ends.
                c->RemoveListener(listener);
                tcs.TrySetCanceled();
            } else {
                // Killing notifies the listener with false, which cancels the task.
                c->Kill(false);
            }
        });
    }
    return tcs.GetTask();
}

rx::Observable<Tween> CompletionStream(const std::shared_ptr<TweenCore>& core) {
    return rx::Observable<Tween>::FromFunction([core](rx::ObserverPtr<Tween> observer) -> rx::Disposable {
        if (!core) return rx::Disposable();
        if (core->complete()) {
            observer->OnNext(Tween(core));
            observer->OnCompleted();
            return rx::Disposable();
        }
        // A killed tween leaves the observer without any signal, neither a value nor completion.
        if (!core->Refresh()) return rx::Disposable();
        // A strong reference inside the listener would make the core own itself.
        std::weak_ptr<TweenCore> weak = core;
        int listener = core->AddListener([observer, weak](bool completed) {
            if (!completed) return;
            if (auto c = weak.lock()) observer->OnNext(Tween(c));
            observer->OnCompleted();
        });
        return rx::Disposable([weak, listener] {
            auto c = weak.lock();
            // Listeners are taken off the list before they are told, so ending the subscription
            // during or after completion does nothing.
            if (!c || !c->HasListener(listener)) return;
            c->RemoveListener(listener);
            // Has no effect on a nested tween, which merely loses the listener.
            c->Kill(false);
        });
    });
}

}  // namespace detail
}  // namespace engine
