#pragma once

#include "engine/core/BigInteger.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// Integers that format as numbers (bool and char have texts of their own).
template <class T>
concept FormattedInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

// One argument of composite formatting, made implicitly from the values the game formats. The
// empty argument stands for a missing object and formats as the empty text.
class FormatArg {
public:
    using Value = std::variant<std::monostate, int32_t, int64_t, uint64_t, float, double, bool, std::string,
                               BigInteger, DateTime, TimeSpan>;

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}                              // NOLINT(implicit)
    FormatArg(bool value) : value_(value) {}                  // NOLINT(implicit)
    FormatArg(char value) : value_(std::string(1, value)) {}  // NOLINT(implicit)
    template <FormattedInteger T>
    FormatArg(T value) : value_(Widen(value)) {}                                           // NOLINT(implicit)
    FormatArg(float value) : value_(value) {}                                              // NOLINT(implicit)
    FormatArg(double value) : value_(value) {}                                             // NOLINT(implicit)
    FormatArg(const char* value) : value_(value ? Value(std::string(value)) : Value()) {}  // NOLINT(implicit)
    FormatArg(std::string_view value) : value_(std::string(value)) {}                      // NOLINT(implicit)
    FormatArg(std::string value) : value_(std::move(value)) {}                             // NOLINT(implicit)
    FormatArg(const BigInteger& value) : value_(value) {}                                  // NOLINT(implicit)
    FormatArg(DateTime value) : value_(value) {}                                           // NOLINT(implicit)
    FormatArg(TimeSpan value) : value_(value) {}                                           // NOLINT(implicit)

    const Value& value() const { return value_; }
    bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }

    // The value's text under a format item's format ("" for the default text), invariant culture.
    // A format the value's type does not know throws FormatException.
    std::string ToString(std::string_view format = {}) const;
    // The value as a double: numbers convert, booleans give 1 or 0, texts are parsed as invariant
    // numbers; a text that is no number, a missing value or a date or duration throws
    // FormatException.
    double ToDouble() const;

private:
    template <class T>
    static Value Widen(T value) {
        if constexpr (std::is_signed_v<T>) {
            if constexpr (sizeof(T) <= 4)
                return Value(static_cast<int32_t>(value));
            else
                return Value(static_cast<int64_t>(value));
        } else {
            return Value(static_cast<uint64_t>(value));
        }
    }

    Value value_;
};

}  // namespace engine
