#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Factories.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveDictionary.h"
#include "engine/rx/Unit.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace plyfold {

// What the game needs again and again on top of the reactive layer: watching a reactive
// dictionary, per-frame interpolation and per-frame countdowns. The frame-driven forms run on
// engine::rx::EveryUpdate (the installed frame source) and count the scaled frame delta.
class ReactiveHelpers {
public:
    using Curve = std::function<float(float)>;  // an easing curve over [0, 1]

    // Calls `subscribe` for every entry now (in enumeration order) and for every later addition,
    // and `unsubscribe` for every removal. Replacing a value or clearing calls neither. The handle
    // ends both subscriptions.
    template <class K, class V>
    static engine::rx::Disposable SubscribeToEveryValue(
        const engine::rx::ReactiveDictionary<K, V>& dict,
        std::type_identity_t<std::function<void(const K&, const V&)>> subscribe,
        std::type_identity_t<std::function<void(const K&, const V&)>> unsubscribe) {
        for (const auto& [key, value] : dict) subscribe(key, value);
        auto adds = dict.ObserveAdd().Subscribe(
            [subscribe](const engine::rx::DictionaryAddEvent<K, V>& e) { subscribe(e.key, e.value); });
        auto removes = dict.ObserveRemove().Subscribe(
            [unsubscribe](const engine::rx::DictionaryRemoveEvent<K, V>& e) { unsubscribe(e.key, e.value); });
        return Both(std::move(adds), std::move(removes));
    }

    // (key, new value, previous value) for every change: an addition gives (key, value, value), a
    // replacement (key, new, old), a removal (key, removed, removed); clearing gives nothing and
    // nothing is replayed on subscription.
    template <class K, class V>
    static engine::rx::Observable<std::tuple<K, V, V>> ObserveValueChange(
        const engine::rx::ReactiveDictionary<K, V>& dict) {
        using Change = std::tuple<K, V, V>;
        return engine::rx::Merge(
            dict.ObserveRemove().Select(
                [](const engine::rx::DictionaryRemoveEvent<K, V>& e) { return Change(e.key, e.value, e.value); }),
            dict.ObserveReplace().Select([](const engine::rx::DictionaryReplaceEvent<K, V>& e) {
                return Change(e.key, e.newValue, e.oldValue);
            }),
            dict.ObserveAdd().Select(
                [](const engine::rx::DictionaryAddEvent<K, V>& e) { return Change(e.key, e.value, e.value); }));
    }

    // Interpolates from `from` to `to` over `duration` seconds: `setter(from)` at once, then every
    // frame the value at the elapsed time (shaped by `curve`, clamped to the end points). On the
    // frame the duration is reached the subscription ends, `finish` runs, and then the setter gets
    // the end value. A duration of 0 or less finishes at once, during the call. Disposing the handle,
    // or a value of `takeUntilDisable` (the owner being disabled), stops it where it is, without
    // `finish`.
    static engine::rx::Disposable Lerp(float from, float to, float duration, std::function<void(float)> setter,
                                       std::function<void()> finish = {},
                                       engine::rx::Observable<engine::rx::Unit> takeUntilDisable = {},
                                       Curve curve = {});

    // The colour (per channel), vector (per component) forms: as the float form without `finish`
    // and owner.
    static engine::rx::Disposable Lerp(const glm::vec4& from, const glm::vec4& to, float duration,
                                       std::function<void(const glm::vec4&)> setter, Curve curve = {});
    static engine::rx::Disposable Lerp(const glm::vec3& from, const glm::vec3& to, float duration,
                                       std::function<void(const glm::vec3&)> setter, Curve curve = {});

    // The rotation form turns every Euler angle the short way (through 0 from 350 to 10 degrees).
    // It takes frames while the elapsed time has not passed the duration, so its last value comes
    // on the frame after the duration was reached; the stream then ends.
    static engine::rx::Disposable Lerp(const glm::quat& from, const glm::quat& to, float duration,
                                       std::function<void(const glm::quat&)> setter, Curve curve = {});

    // A stream of frame ticks while the scaled time elapsed since subscription is below
    // `duration` (tested before each frame's delta is added); then it completes. Each subscription
    // counts its own time. A duration of 0 or less completes on the first frame without a tick.
    static engine::rx::Observable<std::int64_t> TimerUpdateInterval(float duration);

private:
    // Euler angles in degrees, each in [0, 360), in the engine's convention (a rotation about z,
    // then x, then y), and back.
    static glm::vec3 ToEulerAngles(const glm::quat& rotation);
    static glm::quat FromEulerAngles(const glm::vec3& degrees);
    static engine::rx::Disposable Both(engine::rx::Disposable a, engine::rx::Disposable b);
};

}  // namespace plyfold
