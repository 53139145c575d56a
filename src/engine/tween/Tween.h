#pragma once

#include "engine/tween/TweenHandle.h"

#include <concepts>
#include <type_traits>

namespace engine {

// A handle to a tween or, converted from one, a sequence (see TweenHandle for what every handle
// does). Value tweens also take these settings before they start:
class Tween final : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}

    // The end value is added to the start value.
    Tween& SetRelative(bool relative = true);
    // Whole units only (numbers and vectors).
    Tween& SetSnapping(bool snapping = true);
    // Runs from the end value (relative: the current value plus it) back to the current value;
    // the start is shown at once.
    Tween& From(bool relative = false);
    // Runs from `value` (relative: the current value plus it) to the end value; shown at once. A
    // number stands for every component of a vector; another kind of value is an error.
    template <class V>
    requires(!std::same_as<V, bool>) Tween& From(const V& value, bool relative = false) {
        if constexpr (std::is_arithmetic_v<V>)
            return FromValue(TweenValue(static_cast<float>(value)), relative);
        else
            return FromValue(TweenValue(value), relative);
    }

    friend bool operator==(const Tween& a, const Tween& b) { return a.core() == b.core(); }

private:
    Tween& FromValue(const TweenValue& value, bool relative);
};

}  // namespace engine
