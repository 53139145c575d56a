/*
 * Converts loosely typed std::any values to the basic types that GetCastValue asks for. Classify
 * first widens the stored value to one of five kinds, so the conversions need not know the
 * original width. Integer targets then go through ToInteger and a range check against the limits
 * the caller passes, while floating-point targets go through ToFloating. Failures are thrown as
 * exceptions, which GetCastValue logs and replaces with the default of the requested type.
 */
#include "foundation/DictionaryExtensions.h"

#include <cmath>
#include <typeinfo>
#include <variant>

#include "foundation/InvariantNumber.h"

namespace plyfold {

namespace {

// A stored basic value, widened: the conversions below work on these five kinds.
struct FloatingValue {
    double value;
    bool single;  // came from a float, so its text is the float's shortest text
};
using Basic = std::variant<bool, int64_t, uint64_t, FloatingValue, std::string>;

template <class... T>
bool Holds(const std::any& value) {
    return ((value.type() == typeid(T)) || ...);
}

// std::any_cast matches the exact stored type and never converts, so each width needs its own
// test. A type outside this list ends in the exception.
Basic Classify(const std::any& value) {
    if (const auto* b = std::any_cast<bool>(&value)) return *b;
    if (const auto* v = std::any_cast<signed char>(&value)) return int64_t{*v};
    if (const auto* v = std::any_cast<short>(&value)) return int64_t{*v};
    if (const auto* v = std::any_cast<int>(&value)) return int64_t{*v};
    if (const auto* v = std::any_cast<long>(&value)) return int64_t{*v};
    if (const auto* v = std::any_cast<long long>(&value)) return int64_t{*v};
    if (const auto* v = std::any_cast<unsigned char>(&value)) return uint64_t{*v};
    if (const auto* v = std::any_cast<unsigned short>(&value)) return uint64_t{*v};
    if (const auto* v = std::any_cast<unsigned int>(&value)) return uint64_t{*v};
    if (const auto* v = std::any_cast<unsigned long>(&value)) return uint64_t{*v};
    if (const auto* v = std::any_cast<unsigned long long>(&value)) return uint64_t{*v};
    if (const auto* v = std::any_cast<float>(&value)) return FloatingValue{*v, true};
    if (const auto* v = std::any_cast<double>(&value)) return FloatingValue{*v, false};
    if (const auto* v = std::any_cast<std::string>(&value)) return *v;
    if (const auto* v = std::any_cast<std::string_view>(&value)) return std::string(*v);
    // A null pointer is not turned into a string, which would be undefined; it falls through to
    // the exception.
    if (const auto* v = std::any_cast<const char*>(&value); v != nullptr && *v != nullptr) return std::string(*v);
    throw engine::ArgumentException("Invalid cast: the stored value is of no basic type.");
}

[[noreturn]] void ThrowOverflow() {
    throw engine::OverflowException("Value was either too large or too small for the requested type.");
}

double RoundHalfToEven(double value) {
    double rounded = std::round(value);
    // std::round moves halves away from zero, so exact halves are redone on half the value: 2.5
    // gives 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    if (std::fabs(value - std::trunc(value)) == 0.5) rounded = 2.0 * std::round(value / 2.0);
    return rounded;
}

// Signed and unsigned integers as one range check: the value as (negative?, magnitude).
struct Integer {
    bool negative;
    uint64_t magnitude;
};

// Sign and magnitude together cover both the int64_t and the uint64_t range, which no single
// built-in 64-bit type does. The caller narrows the result to its own limits.
Integer ToInteger(const Basic& basic) {
    if (const auto* b = std::get_if<bool>(&basic)) return {false, *b ? 1u : 0u};
    // Negating in unsigned arithmetic keeps the lowest int64_t valid: its magnitude 2^63 has no
    // positive int64_t counterpart.
    if (const auto* s = std::get_if<int64_t>(&basic))
        return {*s < 0, *s < 0 ? 0 - static_cast<uint64_t>(*s) : static_cast<uint64_t>(*s)};
    if (const auto* u = std::get_if<uint64_t>(&basic)) return {false, *u};
    if (const auto* f = std::get_if<FloatingValue>(&basic)) {
        double r = RoundHalfToEven(f->value);
        // The check must precede the cast, since converting NaN or a magnitude of 2^64 or more to
        // uint64_t is undefined. Infinities are caught by the comparisons.
        if (std::isnan(r) || r <= -0x1p64 || r >= 0x1p64) ThrowOverflow();
        return {r < 0, static_cast<uint64_t>(std::fabs(r))};
    }
    const std::string& text = std::get<std::string>(basic);
    // The trimmed view only serves to find a leading minus sign; the parsers receive the whole
    // text.
    std::string_view trimmed = text;
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t')) trimmed.remove_prefix(1);
    if (!trimmed.empty() && trimmed.front() == '-') {
        int64_t s = InvariantNumber::ParseInt64(text);
        return {s < 0, s < 0 ? 0 - static_cast<uint64_t>(s) : static_cast<uint64_t>(s)};
    }
    // Text without a minus sign is parsed as unsigned, so values above the int64_t maximum are
    // still accepted.
    return {false, InvariantNumber::ParseUInt64(text)};
}

// Integers beyond 2^53 in magnitude may be rounded to the nearest double here, so integer targets
// use ToInteger instead.
double ToFloating(const Basic& basic) {
    if (const auto* b = std::get_if<bool>(&basic)) return *b ? 1 : 0;
    if (const auto* s = std::get_if<int64_t>(&basic)) return static_cast<double>(*s);
    if (const auto* u = std::get_if<uint64_t>(&basic)) return static_cast<double>(*u);
    if (const auto* f = std::get_if<FloatingValue>(&basic)) return f->value;
    return InvariantNumber::ParseDouble(std::get<std::string>(basic));
}

// Folds only the ASCII letters A to Z, so the result does not depend on the locale; other bytes
// must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

// Gives none for a non-text value, which lets Convert treat it as an enumeration number. A null
// const char* counts as text by its type, so it reaches Classify and throws.
std::optional<std::string> DictionaryExtensions::TextOf(const std::any& value) {
    if (!Holds<std::string, std::string_view, const char*>(value)) return std::nullopt;
    Basic basic = Classify(value);
    return std::get<std::string>(basic);
}

// Text must read true or false in any case, with outer spaces and tabs ignored; a text such as "1"
// throws.
bool DictionaryExtensions::ToBool(const std::any& value) {
    Basic basic = Classify(value);
    if (const auto* text = std::get_if<std::string>(&basic)) {
        std::string_view t = *text;
        while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
        if (EqualsIgnoreCase(t, "True")) return true;
        if (EqualsIgnoreCase(t, "False")) return false;
        throw engine::FormatException("String '" + *text + "' was not recognized as a valid Boolean.");
    }
    // Any non-zero number is true, including fractions such as 0.1, and so is NaN.
    return ToFloating(basic) != 0;
}

int64_t DictionaryExtensions::ToSigned(const std::any& value, int64_t minimum, int64_t maximum) {
    Integer i = ToInteger(Classify(value));
    if (i.negative) {
        // The lower limit is turned into a magnitude as well: for a minimum of -128 it is 128, so
        // -128 passes and -129 overflows.
        if (i.magnitude > 0 - static_cast<uint64_t>(minimum)) ThrowOverflow();
        // Unsigned wrap-around followed by the cast restores the negative value, even for the
        // lowest int64_t.
        return static_cast<int64_t>(0 - i.magnitude);
    }
    if (i.magnitude > static_cast<uint64_t>(maximum)) ThrowOverflow();
    return static_cast<int64_t>(i.magnitude);
}

uint64_t DictionaryExtensions::ToUnsigned(const std::any& value, uint64_t maximum) {
    Integer i = ToInteger(Classify(value));
    // Negative values are refused, but -0.4 passes because ToInteger has already rounded it to
    // zero.
    if ((i.negative && i.magnitude != 0) || i.magnitude > maximum) ThrowOverflow();
    return i.magnitude;
}

double DictionaryExtensions::ToDouble(const std::any& value) { return ToFloating(Classify(value)); }

float DictionaryExtensions::ToFloat(const std::any& value) {
    Basic basic = Classify(value);
    // Text is parsed directly as float, because going through double could round twice.
    if (const auto* text = std::get_if<std::string>(&basic)) return InvariantNumber::ParseFloat(*text);
    return static_cast<float>(ToFloating(basic));
}

std::string DictionaryExtensions::ToText(const std::any& value) {
    Basic basic = Classify(value);
    if (const auto* b = std::get_if<bool>(&basic)) return *b ? "True" : "False";
    if (const auto* s = std::get_if<int64_t>(&basic)) return std::to_string(*s);
    if (const auto* u = std::get_if<uint64_t>(&basic)) return std::to_string(*u);
    // A stored float is narrowed back before formatting; as a double, 0.1f would show the extra
    // digits of 0.10000000149.
    if (const auto* f = std::get_if<FloatingValue>(&basic))
        return f->single ? InvariantNumber::ToText(static_cast<float>(f->value)) : InvariantNumber::ToText(f->value);
    return std::get<std::string>(basic);
}

}  // namespace plyfold
