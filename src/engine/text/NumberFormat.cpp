/*
 * Turns integers, floating values and big integers into text under a standard format or a custom
 * pattern. Apart from NaN, the infinities and plain integer texts, a value first becomes a Number,
 * so rounding and layout work on decimal digits and not on binary values. ParseStandard then
 * decides between FormatStandard and FormatCustom. Where a format limits the digits, both round
 * the Number before they read its sign or lay it out, because rounding can carry into a new digit
 * or leave an unsigned zero. The Append helpers rely on that order and leave the number's sign to
 * their caller.
 */
#include "engine/text/NumberFormat.h"

#include "engine/core/Exception.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view kPerMille = "\xE2\x80\xB0";  // U+2030 in UTF-8
// Significant digits a double keeps before it is laid out. It is also the default precision of
// "G", and so sets where "G" switches to an exponent.
constexpr int kDoublePrecision = 15;
constexpr int kFloatPrecision = 7;

[[noreturn]] void BadSpecifier() {
    throw FormatException("Format specifier was invalid.");
}

// A decimal number as digits and a point position: value = 0.<digits> * 10^scale.
struct Number {
    std::string digits;  // significant digits without leading zeros; empty for zero
    // 1234.5 is "12345" with scale 4, 0.00123 is "123" with scale -2, and zero has scale 0.
    int scale = 0;
    bool negative = false;
    // FromScientific clears this, which is how "D" and "R" in FormatStandard refuse floating
    // values.
    bool integer = true;

    size_t size() const { return digits.size(); }
};

// Dropping zeros at the end leaves the scale alone: "1200" with scale 4 becomes "12" with scale 4,
// still 1200. Layout code depends on this form, since it takes any digit left over as a real one.
void TrimTrailingZeros(Number& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) {
        n.scale = 0;
        n.negative = false;
    }
}

// Keeps `pos` digits, rounding half away from zero on the next digit; a result of zero loses its
// sign.
void RoundNumber(Number& n, int pos) {
    // `pos` can be zero or negative for small values. A negative one leaves i at 0 and gives zero;
    // one at or past the end rounds nothing.
    const int size = static_cast<int>(n.size());
    int i = 0;
    while (i < pos && i < size) ++i;
    // With pos 0 the first digit decides: 0.5 under "F0" becomes "1" with scale 1, while 0.4
    // becomes zero.
    if (i == pos && i < size && n.digits[i] >= '5') {
        while (i > 0 && n.digits[i - 1] == '9') --i;
        if (i > 0) {
            n.digits[i - 1]++;
        } else {
            // No kept digit can take the carry, so a new leading 1 replaces them all. 9.996 under
            // "F2" is "9996" with scale 1; it becomes "1" with scale 2 and shows as 10.00.
            n.scale++;
            n.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[i - 1] == '0') --i;
    }
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
    n.digits.resize(i);
}

// Expects the digits of a whole number without sign or leading zeros. Their count is the scale, so
// it is taken before the string is moved away and before the zeros at its end are trimmed.
Number FromMagnitude(std::string digits, bool negative) {
    Number n;
    n.scale = static_cast<int>(digits.size());
    n.digits = std::move(digits);
    n.negative = negative;
    if (n.digits == "0") n.digits.clear();
    TrimTrailingZeros(n);
    return n;
}

Number FromUnsigned(uint64_t magnitude, bool negative) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    return FromMagnitude(std::string(buf, r.ptr), negative);
}

// Digits of "d.ddde+XX" as printed by to_chars in scientific form.
Number FromScientific(const char* begin, const char* end, bool negative) {
    Number n;
    n.integer = false;
    const char* e = std::find(begin, end, 'e');
    for (const char* p = begin; p < e; ++p)
        if (*p != '.') n.digits += *p;
    int exponent = 0;
    const char* q = e + 1;
    // std::from_chars accepts a minus sign but no plus sign, so the plus must be skipped for the
    // exponent to be read.
    if (q < end && *q == '+') ++q;
    std::from_chars(q, end, exponent);
    size_t lead = n.digits.find_first_not_of('0');
    // Negative zero ends here and comes out without its sign.
    if (lead == std::string::npos) return Number{"", 0, false, false};
    n.digits.erase(0, lead);
    // The printed form has one digit before the point and a Number has none, hence the + 1:
    // "1.5e-07" gives "15" with scale -6.
    n.scale = exponent + 1 - static_cast<int>(lead);
    n.negative = negative;
    TrimTrailingZeros(n);
    return n;
}

template <class F>
Number FromFloating(F value, int exactDigits) {
    char buf[64];
    F magnitude = std::fabs(value);
    // `exactDigits` counts significant digits while to_chars counts those after the point, hence
    // the - 1. Zero asks for the shortest digits that read back as the same value.
    std::to_chars_result r =
        exactDigits > 0
            ? std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, exactDigits - 1)
            : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    return FromScientific(buf, r.ptr, std::signbit(value));
}

// `minDigits` only pads, so a longer exponent is written whole: 7 with three digits and a plus
// gives "E+007", and 1234 would keep all four.
void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    int len = static_cast<int>(r.ptr - buf);
    if (len < minDigits) out.append(static_cast<size_t>(minDigits - len), '0');
    out.append(buf, r.ptr);
}

// Integer digits followed by `maxDigits` decimals; groups of three when asked.
void AppendFixed(std::string& out, const Number& n, int maxDigits, bool grouped) {
    int digPos = n.scale;
    size_t d = 0;
    if (digPos > 0) {
        std::string whole;
        whole.reserve(static_cast<size_t>(digPos));
        // Digits that run out stand for trimmed zeros, so "12" with scale 4 gives 1200.
        for (int k = 0; k < digPos; ++k) whole += d < n.size() ? n.digits[d++] : '0';
        if (grouped) {
            // The first group takes what is left over from threes: seven digits start with one, as
            // in 1,234,567.
            size_t first = whole.size() % 3 == 0 ? 3 : whole.size() % 3;
            out.append(whole, 0, first);
            for (size_t k = first; k < whole.size(); k += 3) {
                out += ',';
                out.append(whole, k, 3);
            }
        } else {
            out += whole;
        }
    } else {
        out += '0';
    }
    if (maxDigits > 0) {
        out += '.';
        // A negative scale means zeros between the point and the first digit. 0.00123 under "F5"
        // has scale -2: two zeros are written and three places remain for "123".
        if (digPos < 0) {
            int zeros = std::min(-digPos, maxDigits);
            out.append(static_cast<size_t>(zeros), '0');
            maxDigits -= zeros;
        }
        for (; maxDigits > 0; --maxDigits) out += d < n.size() ? n.digits[d++] : '0';
    }
}

// One digit, the point, maxDigits - 1 digits and an exponent of at least three digits.
void AppendScientific(std::string& out, const Number& n, int maxDigits, char expChar) {
    size_t d = 0;
    out += d < n.size() ? n.digits[d++] : '0';
    if (maxDigits != 1) out += '.';
    while (--maxDigits > 0) out += d < n.size() ? n.digits[d++] : '0';
    // Zero has scale 0, which would show as exponent -1 without the separate case. 1234.5 under
    // "E2" is rounded to "123" with scale 4 and gives "1.23E+003".
    AppendExponent(out, n.digits.empty() ? 0 : n.scale - 1, expChar, 3, true);
}

// Fixed notation unless the exponent reaches maxDigits or falls below -4; no trailing zeros.
void AppendGeneral(std::string& out, const Number& n, int maxDigits, char expChar, bool suppressScientific) {
    int digPos = n.scale;
    bool scientific = false;
    // The scale is the exponent plus one, so -3 is the last fixed case: 0.0001 has scale -3 and
    // stays fixed, while 0.00001 has scale -4 and becomes "1E-05".
    if (!suppressScientific && (digPos > maxDigits || digPos < -3)) {
        digPos = 1;
        scientific = true;
    }
    size_t d = 0;
    if (digPos > 0) {
        do {
            out += d < n.size() ? n.digits[d++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // Rounded and trimmed digits end in a nonzero one, so any left here are real decimals and a
    // whole number gets no point.
    if (d < n.size() || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos) out += '0';
        while (d < n.size()) out += n.digits[d++];
    }
    if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// A letter with at most two digits is a standard format; anything else is a custom pattern (0).
char ParseStandard(std::string_view format, int& digits) {
    // -1 means no precision was given, which keeps "F" (two decimals) apart from "F0".
    digits = -1;
    if (format.empty()) return 'G';
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return 0;
    size_t i = 1;
    if (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        digits = format[i++] - '0';
        if (i < format.size() && format[i] >= '0' && format[i] <= '9')
            digits = digits * 10 + (format[i++] - '0');
    }
    // Text left over makes it a pattern: "D123" has a third digit and goes to FormatCustom. An
    // unknown letter such as "Q" is still returned, and FormatStandard throws for it.
    return i == format.size() ? c : 0;
}

// `generalDigits` is the precision of "G" without digits: the type's precision for floating
// values, 0 for integers (all digits, never scientific).
std::string FormatStandard(Number n, char fmt, int digits, int generalDigits) {
    std::string out;
    switch (fmt) {
        case 'D':
        case 'd': {
            if (!n.integer) BadSpecifier();
            if (n.negative) out += '-';
            // An integer's scale is its count of digits; the minimum of 1 covers zero, which
            // prints one digit. -42 under "D5" gets three zeros after the sign: "-00042".
            int length = std::max(n.scale, 1);
            if (digits > length) out.append(static_cast<size_t>(digits - length), '0');
            AppendFixed(out, n, 0, false);
            return out;
        }
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            if (digits < 0) digits = 2;
            // There are `scale` digits before the point, so this keeps `digits` decimals. The sign
            // is read afterwards, so -0.004 under "F2" gives "0.00".
            RoundNumber(n, n.scale + digits);
            if (n.negative) out += '-';
            AppendFixed(out, n, digits, fmt == 'N' || fmt == 'n');
            return out;
        }
        case 'E':
        case 'e': {
            if (digits < 0) digits = 6;
            // The digit before the point counts as significant too, so "E2" rounds to three
            // digits.
            ++digits;
            RoundNumber(n, digits);
            if (n.negative) out += '-';
            AppendScientific(out, n, digits, fmt == 'E' ? 'E' : 'e');
            return out;
        }
        case 'G':
        case 'g': {
            bool suppressScientific = false;
            // "G0" counts as "G" without digits.
            if (digits < 1) {
                if (generalDigits == 0) {
                    suppressScientific = true;
                    digits = std::max(n.scale, 1);
                } else {
                    digits = generalDigits;
                }
            }
            // An integer with a precision is rounded and may get an exponent: 12345 under "G3"
            // gives "1.23E+04".
            if (!suppressScientific) RoundNumber(n, digits);
            if (n.negative) out += '-';
            AppendGeneral(out, n, digits, fmt == 'G' ? 'E' : 'e', suppressScientific);
            return out;
        }
        case 'P':
        case 'p': {
            if (digits < 0) digits = 2;
            // Moving the point two places multiplies by 100 without touching the digits: 0.1234
            // gives "12.34 %". Zero is left out because it must keep scale 0.
            if (!n.digits.empty()) n.scale += 2;
            RoundNumber(n, n.scale + digits);
            if (n.negative) out += '-';
            AppendFixed(out, n, digits, true);
            out += " %";
            return out;
        }
        case 'R':
        case 'r':
            // Integers have no shorter form than all their digits; floating values are handled
            // before they come here.
            if (!n.integer) BadSpecifier();
            if (n.negative) out += '-';
            AppendFixed(out, n, 0, false);
            return out;
        default:
            BadSpecifier();
    }
}

bool IsPerMille(std::string_view f, size_t at) {
    return f.substr(at, kPerMille.size()) == kPerMille;
}

// Returns the index where a section starts, or 0, the first section, when the wanted one is
// missing or empty. Semicolons that are quoted or escaped do not count. In "0.0;;zero" a negative
// value therefore falls back to the first section, and zero uses the third.
size_t FindSection(std::string_view f, int section) {
    if (section == 0) return 0;
    size_t src = 0;
    while (true) {
        if (src >= f.size()) return 0;
        char ch = f[src++];
        switch (ch) {
            case '\'':
            case '"':
                while (src < f.size() && f[src++] != ch) {
                }
                break;
            case '\\':
                if (src < f.size()) ++src;
                break;
            case ';':
                if (--section != 0) break;
                if (src < f.size() && f[src] != ';') return src;
                return 0;
            default:
                break;
        }
    }
}

std::string FormatCustom(Number n, std::string_view f) {
    size_t section = FindSection(f, n.digits.empty() ? 2 : n.negative ? 1 : 0);
    int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount = 0, scaleAdjust;
    bool scientific, thousandSeps;
    size_t src;

    // First pass over the section: where the digits, the point and the groups are.
    while (true) {
        // Everything is set again here because a value that rounds to zero can send the loop
        // through another section.
        digitCount = 0;
        decimalPos = -1;
        firstDigit = INT_MAX;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        scaleAdjust = 0;
        src = section;
        while (src < f.size()) {
            char ch = f[src++];
            if (ch == ';') break;
            switch (ch) {
                case '#':
                    digitCount++;
                    break;
                case '0':
                    // In this pass firstDigit is the index of the first "0" placeholder and
                    // lastDigit is one past the last. "#00.0#" gives 1 and 4, with decimalPos 3
                    // and digitCount 5.
                    if (firstDigit == INT_MAX) firstDigit = digitCount;
                    digitCount++;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            // Commas in a row are counted together; one at a new position proves
                            // that the earlier ones were for grouping. "#,##0," both groups and
                            // divides by a thousand, so 1234567 shows as "1,235".
                            if (thousandPos == digitCount) {
                                thousandCount++;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (src < f.size() && f[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < f.size()) src++;
                    break;
                case 'E':
                case 'e':
                    // An E is an exponent only when a zero follows it, directly or after a sign.
                    // Its zeros are skipped so that they do not count as digit placeholders.
                    if ((src < f.size() && f[src] == '0') ||
                        (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
                        while (++src < f.size() && f[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    if (IsPerMille(f, src - 1)) {
                        scaleAdjust += 3;
                        src += kPerMille.size() - 1;
                    }
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas right before the point divide by a thousand each; elsewhere they group.
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
        if (!n.digits.empty()) {
            n.scale += scaleAdjust;
            // With an exponent every placeholder holds a significant digit; otherwise the cut
            // comes after the pattern's decimals. The scale must be adjusted first, so that "%"
            // and dividing commas affect which digit is rounded.
            int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
            RoundNumber(n, pos);
            if (n.digits.empty()) {
                // A value rounded to zero takes the zero section: 0.01 under "0.0;-0.0;zero" gives
                // "zero". The digits are empty now, so the next pass cannot come back here.
                size_t zeroSection = FindSection(f, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // From here both are positions counted from the point: integer places are 1 and up, decimals 0
    // and down. "#00.0#" turns into 2 and -1, so zeros are forced from position 2 down to position
    // 0.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the position of the next digit to write. A positive `adjust` counts integer
        // digits beyond the pattern, a negative one placeholders that come before the first digit:
        // 1234 under "0.0" gives 3, and 5 under "000" gives -2.
        digPos = n.scale > decimalPos ? n.scale : decimalPos;
        adjust = n.scale - decimalPos;
    }

    // Digit positions (counted from the point) after which a group separator goes.
    std::vector<int> separators;
    // Forced zeros are grouped as well, so the larger of both lengths counts. Seven integer digits
    // give positions 3 and 6, which are used from the back, since the text is written from the
    // left.
    if (thousandSeps) {
        int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        for (int group = 3; numDigits > group; group += 3) separators.push_back(group);
    }
    int separator = static_cast<int>(separators.size()) - 1;

    std::string out;
    // A negative section of its own has to write any sign itself, so only the first section gets
    // one added.
    if (n.negative && section == 0) out += '-';
    bool decimalWritten = false;
    size_t cur = 0;
    auto nextDigit = [&]() -> char { return cur < n.size() ? n.digits[cur++] : '\0'; };
    auto groupAfterDigit = [&] {
        if (separator >= 0 && digPos > 1 && digPos == separators[static_cast<size_t>(separator)] + 1) {
            out += ',';
            --separator;
        }
    };

    src = section;
    while (src < f.size()) {
        char ch = f[src++];
        if (ch == ';') break;
        // The point triggers this too, so a pattern without integer placeholders keeps the integer
        // part: 12.5 under ".0" gives "12.5".
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // The number has more integer digits than the pattern: they all go before the first
            // placeholder.
            while (adjust > 0) {
                char d = nextDigit();
                out += d ? d : '0';
                groupAfterDigit();
                digPos--;
                adjust--;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char d;
                if (adjust < 0) {
                    adjust++;
                    // The number has no digit at this place yet. Places up to firstDigit show a
                    // zero and optional ones before it show nothing; decimals have positions of 0
                    // or less and so get their zeros even under "#".
                    d = digPos <= firstDigit ? '0' : '\0';
                } else {
                    d = nextDigit();
                    // Past the last digit, zeros go on only as far as the last "0" placeholder:
                    // 1.5 under "0.00#" gives "1.50".
                    if (!d) d = digPos > lastDigit ? '0' : '\0';
                }
                if (d) {
                    out += d;
                    groupAfterDigit();
                }
                digPos--;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point needs a forced decimal or digits still to come, so 5 under "0.##"
                // gives "5" without a point.
                if (lastDigit < 0 || (decimalPos < digitCount && cur < n.size())) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%':
                out += '%';
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (src < f.size() && f[src] != ch) out += f[src++];
                if (src < f.size()) src++;
                break;
            case '\\':
                if (src < f.size()) out += f[src++];
                break;
            case 'E':
            case 'e': {
                // No exponent applies here, or it has been written already. The E is plain text,
                // and any zeros after it are copied so that they do not act as placeholders.
                if (!scientific) {
                    out += ch;
                    if (src < f.size()) {
                        if (f[src] == '+' || f[src] == '-') out += f[src++];
                        while (src < f.size() && f[src] == '0') out += f[src++];
                    }
                    break;
                }
                bool positiveSign = false;
                int zeros = 0;
                // `src` is on the first zero here, so it is counted before the loop below steps
                // past it. After a sign, the same step moves onto the first zero instead.
                if (src < f.size() && f[src] == '0') {
                    zeros++;
                } else if (src + 1 < f.size() && f[src] == '+' && f[src + 1] == '0') {
                    positiveSign = true;
                } else if (!(src + 1 < f.size() && f[src] == '-' && f[src + 1] == '0')) {
                    out += ch;
                    break;
                }
                while (++src < f.size() && f[src] == '0') zeros++;
                // The exponent makes up for the integer placeholders: 12345 under "0.00E+00"
                // rounds to "123" with scale 5, decimalPos is 1, and the result is "1.23E+04".
                AppendExponent(out, n.digits.empty() ? 0 : n.scale - decimalPos, ch, std::min(zeros, 10),
                               positiveSign);
                scientific = false;
                break;
            }
            default:
                if (IsPerMille(f, src - 1)) {
                    out += kPerMille;
                    src += kPerMille.size() - 1;
                } else {
                    out += ch;
                }
                break;
        }
    }
    return out;
}

std::string FormatInteger(Number n, std::string_view format) {
    int digits;
    char fmt = ParseStandard(format, digits);
    return fmt ? FormatStandard(std::move(n), fmt, digits, 0) : FormatCustom(std::move(n), format);
}

template <class F>
std::string FormatFloating(F value, std::string_view format, int precision, int exactPrecision) {
    // These return before the format is read, so even an invalid one does not throw for them.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    int digits;
    char fmt = ParseStandard(format, digits);
    if (fmt == 'R' || fmt == 'r') {
        Number n = FromFloating(value, 0);
        std::string out = n.negative ? "-" : "";
        // The limit grows with the digits, so a value with 17 shortest digits keeps them all
        // without being forced into an exponent.
        AppendGeneral(out, n, std::max(static_cast<int>(n.size()), precision), 'E', false);
        return out;
    }
    // "E" shows one digit more than its precision says, so it needs the exact digits one step
    // earlier than "G".
    bool exact = ((fmt == 'G' || fmt == 'g') && digits > precision) ||
                 ((fmt == 'E' || fmt == 'e') && digits > precision - 1);
    Number n = FromFloating(value, exact ? exactPrecision : 0);
    // This hides binary noise before the format's own rounding: the double sum of 0.1 and 0.2 has
    // 17 shortest digits, 0.30000000000000004, and becomes 0.3.
    if (!exact) RoundNumber(n, precision);
    return fmt ? FormatStandard(std::move(n), fmt, digits, precision) : FormatCustom(std::move(n), format);
}

}  // namespace

std::string NumberFormat::Format(int64_t value, std::string_view format) {
    // Negating as unsigned also works for the smallest int64_t, whose magnitude does not fit the
    // signed type.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    if (format.empty() || format == "G" || format == "g") {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, value);
        return std::string(buf, r.ptr);
    }
    return FormatInteger(FromUnsigned(magnitude, value < 0), format);
}

std::string NumberFormat::Format(uint64_t value, std::string_view format) {
    if (format.empty() || format == "G" || format == "g") {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, value);
        return std::string(buf, r.ptr);
    }
    return FormatInteger(FromUnsigned(value, false), format);
}

std::string NumberFormat::Format(double value, std::string_view format) {
    return FormatFloating(value, format, kDoublePrecision, 17);
}

std::string NumberFormat::Format(float value, std::string_view format) {
    return FormatFloating(value, format, kFloatPrecision, 9);
}

std::string NumberFormat::Format(const BigInteger& value, std::string_view format) {
    if (format.empty() || format == "G" || format == "g") return value.ToString();
    // FromMagnitude counts characters to get the scale, so a minus sign in the text would shift
    // the point; the sign is passed separately.
    mpz_class magnitude = abs(value.mpz());
    return FormatInteger(FromMagnitude(magnitude.get_str(10), value.Sign() < 0), format);
}

}  // namespace engine
