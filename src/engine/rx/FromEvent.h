#pragma once

#include "engine/core/Event.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine::rx {

namespace detail {
// What one raise of an Event<A...> gives as a stream value: Unit for none, the argument for one,
// a tuple for more.
template <class... A>
struct EventValue {
    using type = std::tuple<std::decay_t<A>...>;
    template <class... V>
    static type Make(V&&... values) {
        return type(std::forward<V>(values)...);
    }
};
template <>
struct EventValue<> {
    using type = Unit;
    static type Make() { return Unit{}; }
};
template <class A>
struct EventValue<A> {
    using type = std::decay_t<A>;
    template <class V>
    static type Make(V&& value) {
        return type(std::forward<V>(value));
    }
};
}  // namespace detail

// A handler list as a stream: each subscription adds its own handler to the event and each
// disposal removes it again, so nothing stays attached once nobody listens. The event must
// outlive its subscriptions unless `eventAlive` is given: a subscription disposed once that says
// false leaves the (gone) event alone. Values are delivered during the raise, on its thread.
template <class... A>
Observable<typename detail::EventValue<A...>::type> FromEvent(Event<A...>& event, std::function<bool()> eventAlive = {}) {
    using V = typename detail::EventValue<A...>::type;
    Event<A...>* target = &event;
    return Observable<V>::FromFunction([target, eventAlive = std::move(eventAlive)](ObserverPtr<V> observer) {
        const auto token = target->Add([observer](A... args) { observer->OnNext(detail::EventValue<A...>::Make(args...)); });
        return Disposable([target, token, eventAlive] {
            if (!eventAlive || eventAlive()) target->Remove(token);
        });
    });
}

}  // namespace engine::rx
