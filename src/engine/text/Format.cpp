/*
 * Expands composite format strings in a single pass from left to right that alternates between
 * literal text and items. Each item yields an argument index, a width and a format text; the
 * argument's text is then produced, padded and appended. Malformed input throws, so a caller gets
 * the complete result or none.
 */
#include "engine/text/Format.h"

#include "engine/core/Exception.h"

namespace engine {

namespace {

[[noreturn]] void BadFormat() {
    throw FormatException("Input string was not in a correct format.");
}

// Alignment counts characters: UTF-8 continuation bytes do not add one.
size_t CharacterCount(std::string_view text) {
    size_t n = 0;
    // Continuation bytes have 10 as their top two bits, so a two-byte letter such as "é" counts
    // once.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string FormatArgs(const ICustomFormatter* formatter, std::string_view format,
                       std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    const size_t len = format.size();
    size_t pos = 0;
    while (true) {
        // Literal text up to the next item.
        while (pos < len) {
            char ch = format[pos++];
            if (ch == '}') {
                if (pos < len && format[pos] == '}')
                    ++pos;
                else
                    BadFormat();
            } else if (ch == '{') {
                if (pos < len && format[pos] == '{') {
                    ++pos;
                } else {
                    // Steps back onto the brace, so that pos == len after the loop means only that
                    // the text has ended.
                    --pos;
                    break;
                }
            }
            out += ch;
        }
        if (pos == len) break;

        // "{" index [, alignment] [: format] "}"
        ++pos;
        if (pos == len || !IsDigit(format[pos])) BadFormat();
        size_t index = 0;
        // The limit ends the loop long before the index could overflow. The check for the end
        // inside the loop keeps format[pos] readable in the condition and after it.
        do {
            index = index * 10 + static_cast<size_t>(format[pos++] - '0');
            if (pos == len) BadFormat();
        } while (IsDigit(format[pos]) && index < 1'000'000);
        if (index >= args.size())
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of the "
                "argument list.");
        while (pos < len && format[pos] == ' ') ++pos;
        if (pos == len) BadFormat();

        bool leftJustify = false;
        size_t width = 0;
        if (format[pos] == ',') {
            ++pos;
            while (pos < len && format[pos] == ' ') ++pos;
            if (pos == len) BadFormat();
            if (format[pos] == '-') {
                leftJustify = true;
                if (++pos == len) BadFormat();
            }
            if (!IsDigit(format[pos])) BadFormat();
            // Digits beyond the limit are left unread and then fail the closing brace check, so an
            // overlong width throws.
            do {
                width = width * 10 + static_cast<size_t>(format[pos++] - '0');
                if (pos == len) BadFormat();
            } while (IsDigit(format[pos]) && width < 1'000'000);
        }
        while (pos < len && format[pos] == ' ') ++pos;
        if (pos == len) BadFormat();

        std::string spec;
        if (format[pos] == ':') {
            ++pos;
            // Doubled braces stand for one here too: "{0:a}}b}" has the format "a}b". A single '{'
            // is an error.
            while (true) {
                if (pos == len) BadFormat();
                char ch = format[pos++];
                if (ch == '{') {
                    if (pos < len && format[pos] == '{')
                        ++pos;
                    else
                        BadFormat();
                } else if (ch == '}') {
                    if (pos < len && format[pos] == '}') {
                        ++pos;
                    } else {
                        // Leaves the closing brace for the shared check below, which items without
                        // a format also reach.
                        --pos;
                        break;
                    }
                }
                spec += ch;
            }
        }
        if (format[pos] != '}') BadFormat();
        ++pos;

        const FormatArg& arg = args[index];
        std::string text;
        std::optional<std::string> customText;
        // The formatter is asked first and may return no value; the argument then formats itself
        // with the same spec.
        if (formatter) customText = formatter->Format(spec, arg);
        text = customText ? std::move(*customText) : arg.ToString(spec);

        size_t count = CharacterCount(text);
        // Width is a minimum, so longer text is never cut. The comparison also keeps the unsigned
        // subtraction from wrapping: "abc" in width 5 gets 2 spaces.
        if (!leftJustify && width > count) out.append(width - count, ' ');
        out += text;
        if (leftJustify && width > count) out.append(width - count, ' ');
    }
    return out;
}

}  // namespace engine
