/*
 * Checks JSON number text and converts between it and C++ numbers. Parsing tests the grammar
 * before it calls std::from_chars, which by itself would take forms JSON forbids, such as "01" or
 * "inf". Both floating-point widths share one parsing and one formatting template. A parse that
 * does not return Ok leaves the output argument as it was.
 */
#include "engine/json/JsonNumber.h"

#include <charconv>
#include <system_error>

namespace engine::json {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal exponent E of a valid, non-zero number text (value = d.ddd x 10^E); its sign tells
// overflow from underflow when from_chars reports a range error.
long LeadingExponent(std::string_view text) {
    size_t i = text[0] == '-' ? 1 : 0;
    size_t intStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    std::string_view intPart = text.substr(intStart, i - intStart);
    std::string_view fracPart;
    if (i < text.size() && text[i] == '.') {
        size_t fracStart = ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        fracPart = text.substr(fracStart, i - fracStart);
    }
    long exponent = 0;
    if (i < text.size()) {  // 'e' or 'E'
        ++i;
        bool negative = text[i] == '-';
        if (text[i] == '-' || text[i] == '+') ++i;
        // Digits stop counting once the exponent reaches 100000000, so it stays below 1000000000
        // and fits a 32-bit `long` however many digits the text has.
        for (; i < text.size(); ++i)
            if (exponent < 100000000) exponent = exponent * 10 + (text[i] - '0');
        if (negative) exponent = -exponent;
    }
    size_t k = intPart.find_first_not_of('0');
    // The first non-zero digit sets the result: "123.4e5" gives 3 - 1 - 0 + 5 = 7, as in 1.234 x
    // 10^7.
    if (k != std::string_view::npos) return static_cast<long>(intPart.size() - 1 - k) + exponent;
    size_t j = fracPart.find_first_not_of('0');
    // With no non-zero integer digit, the zeros after the point count down: "0.00123e-400" has `j`
    // = 2 and gives -400 - 3 = -403.
    return j == std::string_view::npos ? 0 : exponent - static_cast<long>(j + 1);
}

template <class F>
JsonNumber::Status ParseFloating(std::string_view text, F& out) {
    if (!JsonNumber::IsValid(text)) return JsonNumber::Status::Invalid;
    F value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars gives the same error for too large and too small: "1e400" has exponent 400
        // and is refused, while "-1e-400" goes on to become -0.0, keeping its sign.
        if (LeadingExponent(text) > 0) return JsonNumber::Status::OutOfRange;
        out = text[0] == '-' ? -F(0) : F(0);
        return JsonNumber::Status::Ok;
    }
    if (ec != std::errc() || end != text.data() + text.size()) return JsonNumber::Status::Invalid;
    out = value;
    return JsonNumber::Status::Ok;
}

template <class F>
size_t FormatFloating(F value, char* buffer) {
    // Two bytes are held back for the ".0" that may be appended below. No terminating NUL is
    // written, so callers must use the returned length.
    auto [end, ec] = std::to_chars(buffer, buffer + JsonNumber::kBufferSize - 2, value);
    (void)ec;  // the buffer holds the longest shortest form of a double
    size_t n = static_cast<size_t>(end - buffer);
    bool plain = true;
    for (size_t i = 0; i < n; ++i)
        if (!IsDigit(buffer[i]) && buffer[i] != '-') plain = false;
    // Only digits and a sign means an integral value without a mark: "5" becomes "5.0", while
    // "1e+20" stays as it is because of its 'e'.
    if (plain) {
        buffer[n++] = '.';
        buffer[n++] = '0';
    }
    return n;
}

}  // namespace

bool JsonNumber::IsValid(std::string_view text) {
    size_t i = 0, n = text.size();
    if (i < n && text[i] == '-') ++i;
    if (i == n) return false;
    // A leading zero must stand alone: for "01" the scan stops after the 0, and the final length
    // check rejects the rest.
    if (text[i] == '0') {
        ++i;
    } else if (IsDigit(text[i])) {
        while (i < n && IsDigit(text[i])) ++i;
    } else {
        return false;
    }
    if (i < n && text[i] == '.') {
        ++i;
        if (i == n || !IsDigit(text[i])) return false;
        while (i < n && IsDigit(text[i])) ++i;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        if (i == n || !IsDigit(text[i])) return false;
        while (i < n && IsDigit(text[i])) ++i;
    }
    return i == n;
}

bool JsonNumber::IsInteger(std::string_view text) {
    size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    // Accepts "0" and "-0" but not "007", since nothing may follow a leading zero.
    if (text[i] == '0') return i + 1 == text.size();
    for (; i < text.size(); ++i)
        if (!IsDigit(text[i])) return false;
    return true;
}

JsonNumber::Status JsonNumber::ParseInt64(std::string_view text, int64_t& out) {
    if (!IsInteger(text)) return Status::Invalid;
    // IsInteger sets no limit on the number of digits, so the range is decided here:
    // "9223372036854775808" is one too large and gives OutOfRange.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec == std::errc::result_out_of_range) return Status::OutOfRange;
    return ec == std::errc() && end == text.data() + text.size() ? Status::Ok : Status::Invalid;
}

JsonNumber::Status JsonNumber::ParseUint64(std::string_view text, uint64_t& out) {
    if (!IsInteger(text)) return Status::Invalid;
    // Handled before from_chars, which takes no minus sign for unsigned types and would make "-5"
    // Invalid instead of OutOfRange. IsInteger has already ruled out empty text, so reading the
    // first character is valid.
    if (text[0] == '-') {
        // "-0" is zero; any other negative number is below the range.
        if (text == "-0") {
            out = 0;
            return Status::Ok;
        }
        return Status::OutOfRange;
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec == std::errc::result_out_of_range) return Status::OutOfRange;
    return ec == std::errc() && end == text.data() + text.size() ? Status::Ok : Status::Invalid;
}

JsonNumber::Status JsonNumber::ParseDouble(std::string_view text, double& out) { return ParseFloating(text, out); }

JsonNumber::Status JsonNumber::ParseFloat(std::string_view text, float& out) { return ParseFloating(text, out); }

size_t JsonNumber::FormatDouble(double value, char* buffer) { return FormatFloating(value, buffer); }

size_t JsonNumber::FormatFloat(float value, char* buffer) { return FormatFloating(value, buffer); }

}  // namespace engine::json
