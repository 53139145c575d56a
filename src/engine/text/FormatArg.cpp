/*
 * Converts the value held in a FormatArg to text or to a double, using std::visit to choose a case
 * by the held type. Numbers are handed to NumberFormat, dates and durations to their own ToString,
 * and text that must become a number goes through ParseInvariantDouble. Conversions to double that
 * have no meaning throw FormatException.
 */
#include "engine/text/FormatArg.h"

#include "engine/core/Exception.h"
#include "engine/text/NumberFormat.h"

#include <cctype>
#include <charconv>

namespace engine {

namespace {

// Merges several lambdas into one overload set for std::visit. An alternative of the variant that
// no lambda accepts fails to compile, so a new type in Value has to be considered in both methods
// below.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// std::from_chars ignores the locale, so the decimal separator is always a point. It does not skip
// spaces or accept a leading plus, hence the trimming before it.
double ParseInvariantDouble(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    std::string_view t = text.substr(b, e - b);
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    double out = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), out, std::chars_format::general);
    // The whole text must be used up, so "12abc" throws although 12 was read; a number out of
    // range for double throws as well.
    if (t.empty() || ec != std::errc() || ptr != t.data() + t.size())
        throw FormatException("Input string was not in a correct format.");
    return out;
}

}  // namespace

// An empty format sends dates and durations to their default text, while numbers pass it on to
// NumberFormat. A bool, a string and the empty argument ignore the format.
std::string FormatArg::ToString(std::string_view format) const {
    return std::visit(
        Overloaded{
            [](std::monostate) { return std::string(); },
            [&](int32_t v) { return NumberFormat::Format(int64_t{v}, format); },
            [&](int64_t v) { return NumberFormat::Format(v, format); },
            [&](uint64_t v) { return NumberFormat::Format(v, format); },
            [&](float v) { return NumberFormat::Format(v, format); },
            [&](double v) { return NumberFormat::Format(v, format); },
            [](bool v) { return std::string(v ? "True" : "False"); },
            [](const std::string& v) { return v; },
            [&](const BigInteger& v) { return NumberFormat::Format(v, format); },
            [&](const DateTime& v) { return format.empty() ? v.ToString() : v.ToString(format); },
            [&](const TimeSpan& v) { return format.empty() ? v.ToString() : v.ToString(format); },
        },
        value_);
}

// The lambdas that only throw declare double as their return type because std::visit needs the
// same type from every case. 64-bit integers beyond 2^53 may be rounded.
double FormatArg::ToDouble() const {
    return std::visit(Overloaded{
                          [](std::monostate) -> double {
                              throw FormatException("A missing value cannot be converted to a number.");
                          },
                          [](int32_t v) { return static_cast<double>(v); },
                          [](int64_t v) { return static_cast<double>(v); },
                          [](uint64_t v) { return static_cast<double>(v); },
                          [](float v) { return static_cast<double>(v); },
                          [](double v) { return v; },
                          [](bool v) { return v ? 1.0 : 0.0; },
                          [](const std::string& v) { return ParseInvariantDouble(v); },
                          [](const BigInteger& v) { return v.ToDouble(); },
                          [](const DateTime&) -> double {
                              throw FormatException("A date and time cannot be converted to a number.");
                          },
                          [](const TimeSpan&) -> double {
                              throw FormatException("A duration cannot be converted to a number.");
                          },
                      },
                      value_);
}

}  // namespace engine
