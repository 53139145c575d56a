#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Object;

// What tweens are grouped by for killing and finding them: a number, a text, or the identity of
// an object (a controller whose presentations are its tweens). An empty id matches nothing.
class TweenId {
public:
    TweenId() = default;
    TweenId(int value) : value_(static_cast<int64_t>(value)) {}              // NOLINT(implicit)
    TweenId(int64_t value) : value_(value) {}                                // NOLINT(implicit)
    TweenId(std::string value) : value_(std::move(value)) {}                 // NOLINT(implicit)
    TweenId(std::string_view value) : value_(std::string(value)) {}          // NOLINT(implicit)
    TweenId(const char* value) : value_(std::string(value ? value : "")) {}  // NOLINT(implicit)
    template <class T>
    requires std::derived_from<T, Object> TweenId(const T* object)
        : value_(static_cast<const void*>(static_cast<const Object*>(object))) {}  // NOLINT
    // Any other object by its address.
    static TweenId Of(const void* identity) {
        TweenId id;
        id.value_ = identity;
        return id;
    }

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    // The id as log text: the number, the text, or "object@<address>".
    std::string ToString() const;

    friend bool operator==(const TweenId&, const TweenId&) = default;

private:
    std::variant<std::monostate, int64_t, std::string, const void*> value_;
};

}  // namespace engine
