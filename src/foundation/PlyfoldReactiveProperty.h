#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "foundation/IGenericReactiveProperty.h"

#include <any>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace plyfold {

namespace detail {
template <class T>
struct IsNullable : std::is_pointer<T> {};
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};

// True for a value that stands for "none": a null pointer or an empty optional.
template <class T>
bool IsNone(const T& value) {
    if constexpr (IsNullable<T>::value) {
        return !value;
    } else {
        return false;
    }
}
}  // namespace detail

// The observable value in which the game keeps its saved and watched state. It adds to the
// engine's reactive value a conversion to the value and the untyped read of
// IGenericReactiveProperty; the behaviour (no notification for equal writes, replay on
// subscription, the replay-free subscription) is the engine's.
template <class T>
class PlyfoldReactiveProperty : public engine::rx::ReactiveProperty<T>, public IGenericReactiveProperty {
public:
    PlyfoldReactiveProperty() = default;
    explicit PlyfoldReactiveProperty(T initValue) : engine::rx::ReactiveProperty<T>(std::move(initValue)) {}
    PlyfoldReactiveProperty(const PlyfoldReactiveProperty&) = default;
    PlyfoldReactiveProperty(PlyfoldReactiveProperty&&) noexcept = default;
    PlyfoldReactiveProperty& operator=(const PlyfoldReactiveProperty&) = default;
    PlyfoldReactiveProperty& operator=(PlyfoldReactiveProperty&&) = default;
    ~PlyfoldReactiveProperty() override = default;

    operator T() const { return this->Value(); }

    std::any GetGenericValue() const override {
        if (detail::IsNone(this->Value())) return {};
        return std::any(this->Value());
    }
};

}  // namespace plyfold
