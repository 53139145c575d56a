/*
 * Writes a duration as text, either in one of the fixed layouts or by a custom pattern. Split
 * first breaks the ticks into an unsigned magnitude and a sign flag, and everything after it works
 * on those Parts. Format handles the standard layouts itself and hands longer patterns to
 * FormatCustom, which reads them token by token and throws on the first one it cannot use.
 */
#include "engine/text/TimeSpanFormat.h"

#include "engine/core/Exception.h"

#include <charconv>

namespace engine {

namespace {

[[noreturn]] void BadFormat() {
    throw FormatException("Input string was not in a correct format.");
}

// Pads with zeros on the left but does not cut, so 123 days under "dd" show all three digits.
void AppendDigits(std::string& out, uint64_t value, size_t minDigits) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    size_t len = static_cast<size_t>(r.ptr - buf);
    if (len < minDigits) out.append(minDigits - len, '0');
    out.append(buf, r.ptr);
}

struct Parts {
    bool negative;
    uint64_t days, hours, minutes, seconds, fraction;  // fraction in ticks
};

Parts Split(TimeSpan value) {
    int64_t t = value.Ticks();
    // Unsigned negation also covers the smallest tick count, whose magnitude does not fit int64_t.
    uint64_t m = t < 0 ? 0 - static_cast<uint64_t>(t) : static_cast<uint64_t>(t);
    constexpr auto kSecond = static_cast<uint64_t>(TimeSpan::TicksPerSecond);
    constexpr auto kDay = static_cast<uint64_t>(TimeSpan::TicksPerDay);
    // Whole seconds within the day; the other parts come from them. 5400 seconds give hour 1 and
    // minute 90 % 60 = 30.
    uint64_t seconds = m % kDay / kSecond;
    return {t < 0, m / kDay, seconds / 3600, seconds / 60 % 60, seconds % 60, m % kSecond};
}

size_t RepeatCount(std::string_view f, size_t pos) {
    size_t n = 1;
    while (pos + n < f.size() && f[pos + n] == f[pos]) ++n;
    return n;
}

std::string FormatCustom(const Parts& p, std::string_view f) {
    std::string out;
    size_t i = 0;
    while (i < f.size()) {
        char ch = f[i];
        size_t tokenLen = 1;
        switch (ch) {
            case 'h':
            case 'm':
            case 's': {
                tokenLen = RepeatCount(f, i);
                if (tokenLen > 2) BadFormat();
                AppendDigits(out, ch == 'h' ? p.hours : ch == 'm' ? p.minutes : p.seconds, tokenLen);
                break;
            }
            case 'd':
                tokenLen = RepeatCount(f, i);
                if (tokenLen > 8) BadFormat();
                AppendDigits(out, p.days, tokenLen);
                break;
            case 'f':
            case 'F': {
                tokenLen = RepeatCount(f, i);
                if (tokenLen > 7) BadFormat();
                uint64_t fraction = p.fraction;
                // Drops the digits that were not asked for, without rounding: 1234567 ticks under
                // "fff" give 123. This and the padding to seven elsewhere rely on a second having
                // ten million ticks.
                for (size_t k = tokenLen; k < 7; ++k) fraction /= 10;
                std::string digits;
                AppendDigits(digits, fraction, tokenLen);
                // A zero fraction leaves nothing at all, but a point written before it as a
                // literal stays.
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                }
                out += digits;
                break;
            }
            case '\'':
            case '"': {
                size_t j = i + 1;
                while (j < f.size() && f[j] != ch) {
                    // A backslash inside quotes takes the next character as it is, so the closing
                    // quote itself can be part of the text.
                    if (f[j] == '\\' && j + 1 < f.size()) ++j;
                    out += f[j++];
                }
                if (j >= f.size()) BadFormat();
                tokenLen = j + 1 - i;
                break;
            }
            case '%':
                if (i + 1 >= f.size() || f[i + 1] == '%') BadFormat();
                // Exactly one character is passed on, so "%hh" is two separate hour tokens and
                // shows 5 hours as "55". A lone quote or backslash after "%" throws in the inner
                // call.
                out += FormatCustom(p, f.substr(i + 1, 1));
                tokenLen = 2;
                break;
            case '\\':
                if (i + 1 >= f.size()) BadFormat();
                out += f[i + 1];
                tokenLen = 2;
                break;
            default:
                BadFormat();
        }
        i += tokenLen;
    }
    return out;
}

}  // namespace

std::string TimeSpanFormat::Format(TimeSpan value, std::string_view format) {
    Parts p = Split(value);
    std::string out;
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        if (p.negative) out += '-';
        if (p.days) {
            AppendDigits(out, p.days, 1);
            out += '.';
        }
        AppendDigits(out, p.hours, 2);
        out += ':';
        AppendDigits(out, p.minutes, 2);
        out += ':';
        AppendDigits(out, p.seconds, 2);
        if (p.fraction) {
            out += '.';
            AppendDigits(out, p.fraction, 7);
        }
        return out;
    }
    if (format == "g" || format == "G") {
        bool full = format == "G";
        if (p.negative) out += '-';
        if (full || p.days) {
            AppendDigits(out, p.days, 1);
            out += ':';
        }
        AppendDigits(out, p.hours, full ? 2 : 1);
        out += ':';
        AppendDigits(out, p.minutes, 2);
        out += ':';
        AppendDigits(out, p.seconds, 2);
        if (full || p.fraction) {
            std::string digits;
            AppendDigits(digits, p.fraction, 7);
            // Only a nonzero fraction gets here without `full`, so the loop meets a nonzero digit
            // before the string runs out.
            if (!full) {
                while (digits.back() == '0') digits.pop_back();
            }
            out += '.';
            out += digits;
        }
        return out;
    }
    // A single letter is reserved for the standard formats, so "h" throws and the hour alone is
    // written "%h".
    if (format.size() == 1) BadFormat();
    return FormatCustom(p, format);
}

}  // namespace engine
