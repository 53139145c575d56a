/*
 * Converts numbers to and from text with std::from_chars and std::to_chars, which ignore the
 * locale. The parsers trim blanks, drop a leading plus, and require that the whole remaining text
 * was consumed, so trailing characters are an error. Floating-point values that do not fit become
 * infinity or zero, chosen by a rough estimate of the decimal exponent. Writing goes through the
 * scientific form first, because its exponent decides which notation is returned.
 */
#include "foundation/InvariantNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/Exception.h"

namespace plyfold {

namespace {

// A fixed set of characters, unlike std::isspace, whose answer can change with the C locale.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

[[noreturn]] void ThrowFormat(std::string_view text) {
    throw engine::FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
}

// from_chars takes no leading "+"; the invariant culture does.
std::string_view DropPlus(std::string_view text) {
    // The plus stays when another sign follows: stripping "+-5" would let from_chars read it as
    // -5. A lone "+" stays too and is then refused as a format error.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <class T>
T ParseInteger(std::string_view original) {
    std::string_view text = DropPlus(Trim(original));
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On overflow from_chars still moves end past all the digits, so "99999999999" overflows an
    // int32_t while "99999999999x" falls through to the format error.
    if (ec == std::errc::result_out_of_range && end == text.data() + text.size())
        throw engine::OverflowException("Value was either too large or too small for its integer type.");
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) ThrowFormat(original);
    return value;
}

// Rough decimal exponent of a number text that overflowed or underflowed: positive means too large.
long EstimateExponent(std::string_view text) {
    // Only the sign of the result matters to the caller. "1e400" gives 1 + 400 = 401, too large;
    // "0.001e-400" gives -2 - 400 = -402, too small.
    long exponent = 0;
    bool seenPoint = false, seenDigit = false;
    long leading = 0;  // digits before the point, or minus the zeros after it before the first digit
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.') {
            seenPoint = true;
        } else if (c >= '0' && c <= '9') {
            // Leading zeros carry no magnitude before the point, but each one after it moves the
            // first real digit one decimal place down.
            if (!seenDigit && c == '0') {
                if (seenPoint) --leading;
                continue;
            }
            seenDigit = true;
            if (!seenPoint) ++leading;
        } else if (c == 'e' || c == 'E') {
            std::string_view digits = text.substr(i + 1);
            bool negative = !digits.empty() && digits.front() == '-';
            if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
            auto r = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
            // from_chars leaves exponent untouched when it is out of range, so the direction has
            // to come from the sign noted above.
            if (r.ec == std::errc::result_out_of_range) exponent = negative ? -100000 : 100000;
            exponent = std::clamp(exponent, -100000L, 100000L);
            break;
        }
    }
    return leading + exponent;
}

template <class T>
T ParseFloating(std::string_view original) {
    std::string_view text = DropPlus(Trim(original));
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (end != text.data() + text.size() || text.empty() ||
        (ec != std::errc() && ec != std::errc::result_out_of_range))
        ThrowFormat(original);
    // from_chars reports overflow and underflow with the same code and does not set value, hence
    // the estimate. A negative underflow yields -0.0.
    if (ec == std::errc::result_out_of_range) {
        bool negative = text.front() == '-';
        std::string_view digits = negative ? text.substr(1) : text;
        T magnitude = EstimateExponent(digits) > 0 ? std::numeric_limits<T>::infinity() : T(0);
        value = negative ? -magnitude : magnitude;
    }
    return value;
}

template <class T>
std::string FloatingText(T value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char scientific[64];
    auto sci = std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific);
    std::string text(scientific, sci.ptr);
    size_t e = text.find('e');
    int exponent = 0;
    // The exponent is written with a sign, as in "1e+15", and from_chars refuses a plus, so that
    // one character is skipped; a minus is kept.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    // For a double, 1e15 has exponent 15 and becomes "1E+15", while 1e14 stays in fixed notation.
    if (value != 0 && (exponent < -4 || exponent >= precision)) {
        text[e] = 'E';
        return text;
    }
    char fixed[400];
    auto fix = std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed);
    return std::string(fixed, fix.ptr);
}

}  // namespace

int32_t InvariantNumber::ParseInt32(std::string_view text) { return ParseInteger<int32_t>(text); }
int64_t InvariantNumber::ParseInt64(std::string_view text) { return ParseInteger<int64_t>(text); }
uint64_t InvariantNumber::ParseUInt64(std::string_view text) { return ParseInteger<uint64_t>(text); }
double InvariantNumber::ParseDouble(std::string_view text) { return ParseFloating<double>(text); }
float InvariantNumber::ParseFloat(std::string_view text) { return ParseFloating<float>(text); }

// The precision only picks the notation; it does not round, so a double with 17 significant digits
// keeps them all.
std::string InvariantNumber::ToText(double value) { return FloatingText(value, 15); }
std::string InvariantNumber::ToText(float value) { return FloatingText(value, 7); }

}  // namespace plyfold
