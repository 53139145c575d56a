/*
 * Turns a component's disable and destroy notices into one-shot streams that give one unit and
 * then complete. The TakeUntil forms hand such a stream to a source as its end signal. A listener
 * is added when something subscribes, not when the stream is made, and the component is held by a
 * Ref, so a stream never keeps it alive.
 */
#pragma once

#include "engine/rx/Rx.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// Streams of a component's life for the reactive layer: "until disabled" and "until destroyed"
// forms of subscriptions end on these.
inline rx::Observable<rx::Unit> OnDisableAsObservable(Component* component) {
    Ref<Component> ref(component);
    return rx::Create<rx::Unit>([ref](rx::ObserverPtr<rx::Unit> observer) -> rx::Disposable {
        Component* c = ref.get();
        // The component may have died or been switched off between making the stream and
        // subscribing, and a null one counts as gone. The signal is then given at once instead of
        // waiting for a notice.
        if (!c || c->IsDestroyed() || !c->isActiveAndEnabled()) {
            observer->OnNext(rx::Unit{});
            observer->OnCompleted();
            return rx::Disposable();
        }
        int token = c->AddDisabledListener([observer] {
            observer->OnNext(rx::Unit{});
            observer->OnCompleted();
        });
        // Disposal goes through the Ref because the component can die before the subscription
        // does; the token then has nothing to be removed from.
        return rx::Disposable([ref, token] {
            if (Component* live = ref.get()) live->RemoveListener(token);
        });
    });
}

inline rx::Observable<rx::Unit> OnDestroyAsObservable(Component* component) {
    Ref<Component> ref(component);
    return rx::Create<rx::Unit>([ref](rx::ObserverPtr<rx::Unit> observer) -> rx::Disposable {
        Component* c = ref.get();
        // Being disabled does not count here: a switched-off component still gets a listener.
        if (!c || c->IsDestroyed()) {
            observer->OnNext(rx::Unit{});
            observer->OnCompleted();
            return rx::Disposable();
        }
        int token = c->AddDestroyedListener([observer] {
            observer->OnNext(rx::Unit{});
            observer->OnCompleted();
        });
        return rx::Disposable([ref, token] {
            if (Component* live = ref.get()) live->RemoveListener(token);
        });
    });
}

// source.TakeUntil(OnDisableAsObservable(c)): the subscription ends when the component is
// disabled or destroyed.
template <class T>
rx::Observable<T> TakeUntilDisable(const rx::Observable<T>& source, Component* component) {
    return source.TakeUntil(OnDisableAsObservable(component));
}

template <class T>
rx::Observable<T> TakeUntilDestroy(const rx::Observable<T>& source, Component* component) {
    return source.TakeUntil(OnDestroyAsObservable(component));
}

}  // namespace engine
