/*
 * Writes a DateTime as text from a pattern and reads text back into a DateTime. For formatting, a
 * one-letter format is first expanded into a custom pattern, which FormatCustom then walks run by
 * run, appending to one string. For parsing, the trimmed text goes to the ISO reader and, if that
 * fails, to the month-first reader; both move a Cursor over the text, collect plain numbers in
 * Fields and leave the calendar and clock ranges to Build. A malformed pattern throws
 * FormatException, while text that cannot be read gives an empty optional.
 */
#include "engine/text/DateTimeFormat.h"

#include "engine/core/Exception.h"

#include <cctype>
#include <charconv>

namespace engine {

namespace {

// Indexed directly by the integer value of DayOfWeek, so the order matters and Sunday has to stay
// at 0.
constexpr const char* kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Months count from 1, so lookups here and in the abbreviations subtract 1.
constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
constexpr const char* kMonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

[[noreturn]] void BadFormat() {
    throw FormatException("Input string was not in a correct format.");
}

// Pads with leading zeros up to minDigits but never cuts: 7 with two digits gives "07", 2024 with
// two gives "2024". The zeros would land before a minus sign, so AppendOffset writes the sign
// itself and passes magnitudes. The buffer holds the longest int64_t, 20 characters with its sign.
void AppendDigits(std::string& out, int64_t value, int minDigits) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    int len = static_cast<int>(r.ptr - buf);
    if (len < minDigits) out.append(static_cast<size_t>(minDigits - len), '0');
    out.append(buf, r.ptr);
}

// Length of the run of equal characters that starts at pos, which must lie inside f. It is at
// least 1, so the loop in FormatCustom moves forward.
size_t RepeatCount(std::string_view f, size_t pos) {
    size_t n = 1;
    while (pos + n < f.size() && f[pos + n] == f[pos]) ++n;
    return n;
}

// One letter gives "+5", two give "+05", three or more give "+05:30". An offset of -3:30 is -210
// minutes: the sign is written, then 210 splits into 3 and 30.
void AppendOffset(std::string& out, TimeSpan offset, size_t tokenLen) {
    int64_t minutesTotal = offset.Ticks() / TimeSpan::TicksPerMinute;
    // The sign comes from the total, not from the hours, so an offset of -30 minutes still prints
    // "-00:30" although its hours are 0.
    out += minutesTotal < 0 ? '-' : '+';
    if (minutesTotal < 0) minutesTotal = -minutesTotal;
    int64_t hours = minutesTotal / 60, minutes = minutesTotal % 60;
    if (tokenLen == 1) {
        AppendDigits(out, hours, 1);
    } else {
        AppendDigits(out, hours, 2);
        if (tokenLen >= 3) {
            out += ':';
            AppendDigits(out, minutes, 2);
        }
    }
}

// Each case sets tokenLen to the number of pattern characters it used up, and the loop advances by
// that amount. A new case that reads more than one character must set it, or the rest of its run
// is handled again.
std::string FormatCustom(const DateTime& value, std::string_view f) {
    int year, month, day;
    value.GetDate(year, month, day);
    std::string out;
    size_t i = 0;
    while (i < f.size()) {
        char ch = f[i];
        size_t tokenLen = 1;
        switch (ch) {
            case 'g':
                tokenLen = RepeatCount(f, i);
                out += "A.D.";
                break;
            case 'h': {
                tokenLen = RepeatCount(f, i);
                int hour12 = value.Hour() % 12;
                // The 12-hour clock has no zero: hours 0 and 12 both show 12, and 13 shows 1.
                AppendDigits(out, hour12 == 0 ? 12 : hour12, tokenLen >= 2 ? 2 : 1);
                break;
            }
            case 'H':
                tokenLen = RepeatCount(f, i);
                AppendDigits(out, value.Hour(), tokenLen >= 2 ? 2 : 1);
                break;
            case 'm':
                tokenLen = RepeatCount(f, i);
                AppendDigits(out, value.Minute(), tokenLen >= 2 ? 2 : 1);
                break;
            case 's':
                tokenLen = RepeatCount(f, i);
                AppendDigits(out, value.Second(), tokenLen >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                tokenLen = RepeatCount(f, i);
                // A tick is the smallest unit, a ten-millionth of a second, so there are no more
                // than seven digits to show.
                if (tokenLen > 7) BadFormat();
                int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
                // Cuts rather than rounds: 1234567 ticks under "fff" are divided by ten four times
                // and leave 123. 9999999 therefore gives 999 and never carries into the seconds.
                for (size_t k = tokenLen; k < 7; ++k) fraction /= 10;
                if (ch == 'f') {
                    AppendDigits(out, fraction, static_cast<int>(tokenLen));
                } else if (fraction != 0) {
                    // The leading zeros must be in place before the trailing ones go: 500000 ticks
                    // under "FFF" become 50, then "050", then "05". Fraction is not zero here, so
                    // a nonzero digit stops the trimming.
                    std::string digits;
                    AppendDigits(digits, fraction, static_cast<int>(tokenLen));
                    while (digits.back() == '0') digits.pop_back();
                    out += digits;
                } else if (!out.empty() && out.back() == '.') {
                    // No fraction to show: the point before it goes too.
                    out.pop_back();
                }
                break;
            }
            case 't':
                tokenLen = RepeatCount(f, i);
                out += tokenLen == 1 ? (value.Hour() < 12 ? "A" : "P") : (value.Hour() < 12 ? "AM" : "PM");
                break;
            case 'd':
                tokenLen = RepeatCount(f, i);
                if (tokenLen <= 2)
                    AppendDigits(out, day, static_cast<int>(tokenLen));
                else if (tokenLen == 3)
                    out += kDayAbbreviations[static_cast<int>(value.DayOfWeek())];
                else
                    out += kDayNames[static_cast<int>(value.DayOfWeek())];
                break;
            case 'M':
                tokenLen = RepeatCount(f, i);
                if (tokenLen <= 2)
                    AppendDigits(out, month, static_cast<int>(tokenLen));
                else if (tokenLen == 3)
                    out += kMonthAbbreviations[month - 1];
                else
                    out += kMonthNames[month - 1];
                break;
            case 'y':
                tokenLen = RepeatCount(f, i);
                // One or two letters show the year within its century, so 2005 gives "5" or "05";
                // longer runs show the whole year, padded to the length of the run.
                if (tokenLen <= 2)
                    AppendDigits(out, year % 100, static_cast<int>(tokenLen));
                else
                    AppendDigits(out, year, static_cast<int>(tokenLen));
                break;
            case 'z':
                tokenLen = RepeatCount(f, i);
                // An Unspecified value is treated like a local one here, whereas "K" writes
                // nothing for it.
                AppendOffset(out, value.Kind() == DateTimeKind::Utc ? TimeSpan::Zero : value.LocalUtcOffset(),
                             tokenLen);
                break;
            case 'K':
                if (value.Kind() == DateTimeKind::Utc)
                    out += 'Z';
                else if (value.Kind() == DateTimeKind::Local)
                    AppendOffset(out, value.LocalUtcOffset(), 3);
                break;
            case ':':
            case '/':
                out += ch;
                break;
            case '\'':
            case '"': {
                size_t j = i + 1;
                bool closed = false;
                // Only the quote character that opened the literal closes it, so the other kind
                // can appear inside. A backslash takes the next character as it is, even a quote.
                while (j < f.size()) {
                    char c = f[j++];
                    if (c == ch) {
                        closed = true;
                        break;
                    }
                    if (c == '\\') {
                        if (j >= f.size()) BadFormat();
                        c = f[j++];
                    }
                    out += c;
                }
                if (!closed) BadFormat();
                // j is already past the closing quote, so the length covers both quotes: for 'T'
                // it is 3.
                tokenLen = j - i;
                break;
            }
            case '%':
                // The next character is formatted as a pattern of its own. Refusing a second '%'
                // also keeps the recursion one level deep.
                if (i + 1 >= f.size() || f[i + 1] == '%') BadFormat();
                out += FormatCustom(value, f.substr(i + 1, 1));
                tokenLen = 2;
                break;
            case '\\':
                if (i + 1 >= f.size()) BadFormat();
                out += f[i + 1];
                tokenLen = 2;
                break;
            default:
                out += ch;
                break;
        }
        i += tokenLen;
    }
    return out;
}

// Maps a one-letter format to the custom pattern that FormatCustom expands; an unknown letter
// throws.
std::string_view StandardPattern(char c) {
    switch (c) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            // The trailing K keeps the kind in the text: "Z" for Utc, an offset for Local, nothing
            // for Unspecified, which are the three endings ParseIso accepts.
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            // GMT has to be quoted, since a bare M would print the month number.
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'U':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            BadFormat();
    }
}

// A small cursor over the text being parsed.
struct Cursor {
    std::string_view text;
    size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    // Moves on only when the character matches, so a caller can try several alternatives in turn
    // at the same position.
    bool Take(char c) {
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    // Exactly `min` to `max` digits.
    bool Digits(size_t min, size_t max, int& value) {
        // Stops after max digits and leaves further ones in the text, so "123" read with a maximum
        // of 2 gives 12 and the "3" makes the caller's next Take fail. A failed read does not move
        // back; callers give up on the text.
        size_t start = pos;
        value = 0;
        while (pos < text.size() && pos - start < max && text[pos] >= '0' && text[pos] <= '9')
            value = value * 10 + (text[pos++] - '0');
        return pos - start >= min;
    }
};

// Numbers as read, not yet checked. The zero defaults turn a date without a time into midnight.
struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;  // ticks within the second
};

// [H]H:mm[:ss[.fraction]]; the fraction keeps its first seven digits.
bool ParseTime(Cursor& c, Fields& f, size_t hourDigits) {
    // hourDigits is the minimum: ISO text needs two hour digits, the invariant form accepts one.
    if (!c.Digits(hourDigits, 2, f.hour) || !c.Take(':') || !c.Digits(2, 2, f.minute)) return false;
    // Seconds are optional. Whatever follows the minutes stays in the cursor for the caller to
    // accept or refuse.
    if (!c.Take(':')) return true;
    if (!c.Digits(2, 2, f.second)) return false;
    if (c.Take('.') || c.Take(',')) {
        size_t start = c.pos;
        int64_t scale = TimeSpan::TicksPerSecond;
        // Each digit is worth a tenth of the one before: ".25" adds 2 * 1000000 and 5 * 100000,
        // giving 2500000 ticks. Once scale reaches 1, further digits are read past but add
        // nothing.
        while (!c.AtEnd() && std::isdigit(static_cast<unsigned char>(c.text[c.pos]))) {
            if (scale > 1) {
                scale /= 10;
                f.fraction += (c.text[c.pos] - '0') * scale;
            }
            ++c.pos;
        }
        // A point or comma needs at least one digit after it.
        if (c.pos == start) return false;
    }
    return true;
}

// Month and year are checked before DaysInMonth is called with them. Lower bounds for the time are
// not needed because Digits cannot produce a negative number.
std::optional<DateTime> Build(const Fields& f, DateTimeKind kind) {
    if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 ||
        f.day > DateTime::DaysInMonth(f.year, f.month) || f.hour > 23 || f.minute > 59 || f.second > 59)
        return std::nullopt;
    DateTime base(f.year, f.month, f.day, f.hour, f.minute, f.second, 0, kind);
    // The fraction stays below one second, so adding it cannot carry into the next second, not
    // even at the end of year 9999.
    return DateTime(base.Ticks() + f.fraction, kind);
}

// The ending decides the kind: no zone gives Unspecified, "Z" gives Utc, and an offset gives the
// same instant converted to local time. Text left over after any of these fails the parse.
std::optional<DateTime> ParseIso(std::string_view text) {
    Cursor c{text};
    Fields f;
    if (!c.Digits(4, 4, f.year) || !c.Take('-') || !c.Digits(2, 2, f.month) || !c.Take('-') ||
        !c.Digits(2, 2, f.day))
        return std::nullopt;
    if (c.AtEnd()) return Build(f, DateTimeKind::Unspecified);
    if (!(c.Take('T') || c.Take('t') || c.Take(' ')) || !ParseTime(c, f, 2)) return std::nullopt;
    if (c.AtEnd()) return Build(f, DateTimeKind::Unspecified);
    if (c.Take('Z') || c.Take('z')) return c.AtEnd() ? Build(f, DateTimeKind::Utc) : std::nullopt;
    // Zero means that neither sign was found, which fails just below.
    int sign = c.Take('+') ? 1 : c.Take('-') ? -1 : 0;
    int offsetHours = 0, offsetMinutes = 0;
    if (sign == 0 || !c.Digits(2, 2, offsetHours)) return std::nullopt;
    if (!c.AtEnd()) {
        // The colon is optional, so "+05", "+0530" and "+05:30" are all read; a colon without
        // minutes after it fails.
        c.Take(':');
        if (!c.Digits(2, 2, offsetMinutes)) return std::nullopt;
    }
    if (!c.AtEnd() || offsetHours > 14 || offsetMinutes > 59) return std::nullopt;
    auto wall = Build(f, DateTimeKind::Unspecified);
    if (!wall) return std::nullopt;
    // The offset is how far the written time is ahead of universal time, so it is subtracted:
    // 10:00+02:00 is 08:00 in universal time.
    int64_t utc = wall->Ticks() - sign * (offsetHours * 60 + offsetMinutes) * TimeSpan::TicksPerMinute;
    // Near the first or last representable day the offset can push the instant out of range, so
    // this is checked before a DateTime is made from it.
    if (utc < 0 || utc > DateTime::MaxTicks) return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

// The invariant default text, M/d/yyyy with an optional H:mm[:ss[.fraction]].
std::optional<DateTime> ParseInvariant(std::string_view text) {
    Cursor c{text};
    Fields f;
    if (!c.Digits(1, 2, f.month) || !c.Take('/') || !c.Digits(1, 2, f.day) || !c.Take('/') ||
        !c.Digits(4, 4, f.year))
        return std::nullopt;
    // The time may be missing, but a space after the year must be followed by one.
    if (!c.AtEnd() && (!c.Take(' ') || !ParseTime(c, f, 1))) return std::nullopt;
    if (!c.AtEnd()) return std::nullopt;
    return Build(f, DateTimeKind::Unspecified);
}

}  // namespace

std::string DateTimeFormat::Format(const DateTime& value, std::string_view format) {
    if (format.empty()) format = "G";
    // A single character is always taken as a standard format. A custom pattern of one letter
    // therefore needs the '%' prefix: "d" gives the short date, "%d" the day number.
    if (format.size() == 1) {
        std::string_view pattern = StandardPattern(format[0]);
        // The pattern for 'U' is the same as for 'F'; only this conversion makes them differ.
        if (format[0] == 'U') return FormatCustom(value.ToUniversalTime(), pattern);
        return FormatCustom(value, pattern);
    }
    return FormatCustom(value, format);
}

// Trimming only narrows the view and copies nothing. ISO text starts with four digits and a dash,
// the other form with at most two digits and a slash, so no text fits both readers.
std::optional<DateTime> DateTimeFormat::TryParse(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (auto iso = ParseIso(text)) return iso;
    return ParseInvariant(text);
}

}  // namespace engine
