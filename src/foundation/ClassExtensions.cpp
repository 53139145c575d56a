/*
 * Implements text, parsing, type-test and reflection helpers that share no state. The
 * character-based text functions walk UTF-8 through Decode, which gives a code point and its byte
 * length, and they copy or cut the original bytes by that length. Only FirstCharToUpper writes a
 * character back through Encode. The numeric parsers cut the text with Split and hand the parts to
 * InvariantNumber, while the member functions delegate lookup to engine::Reflection and treat a
 * null result as not found.
 */
#include "foundation/ClassExtensions.h"

#include <stdexcept>

#include "foundation/InvariantNumber.h"

namespace plyfold {

namespace {

struct CodePoint {
    char32_t value;
    size_t length;  // bytes
};

// One UTF-8 sequence at `pos`; a malformed byte is read as itself, one byte long, so that texts
// that are not valid UTF-8 pass through unchanged.
CodePoint Decode(std::string_view text, size_t pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    // The leading one bits of the first byte give the length: 0xC3 is 11000011, and shifted right
    // by 5 it is 6, so the sequence has two bytes. A continuation byte (0x80 to 0xBF) cannot start
    // a sequence and gives 0.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // The size test also keeps the loop below from reading past the end when the text stops inside
    // a sequence.
    if (length == 0 || pos + length > text.size()) return {lead, 1};
    if (length == 1) return {lead, 1};
    // The mask keeps only the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four. For 0xC3 0xA9 the lead leaves 3, and (3 << 6) | 0x29 gives 0xE9.
    char32_t value = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return {lead, 1};
        value = (value << 6) | (byte(pos + i) & 0x3F);
    }
    return {value, length};
}

// Appends the UTF-8 form, choosing the length by the size of the value. 0xC9 lies below 0x800 and
// becomes 0xC3 (0xC0 | 3) and 0x89 (0x80 | 9).
void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Maps one code point to one code point. Anything without a rule comes back unchanged, which
// FirstCharToUpper uses to detect that there is nothing to do. The exceptions must stay ahead of
// the ranges that would otherwise catch them.
char32_t ToUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c < 0x80) return c;
    // Latin-1
    if (c == 0xB5) return 0x39C;
    // 0xF7 is the division sign, which sits among the lower-case letters but has no upper case.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    // The upper case of this letter lies outside Latin-1, so the offset of 0x20 does not apply.
    if (c == 0xFF) return 0x178;
    // Latin Extended-A: case pairs, upper first, except where the pairing shifts by one.
    if (c == 0x131) return 'I';
    if (c == 0x17F) return 'S';
    // Here upper-case letters are even, so an odd value steps down by one: 0x101 gives 0x100. The
    // dotless i at 0x131 is odd too and has to be handled before this line.
    if ((c >= 0x100 && c <= 0x137 && c != 0x130) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c - 1 : c;
    // In these stretches upper-case letters are odd, so an even value steps down: 0x13A gives
    // 0x139.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    // Greek
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    // Final sigma shares its capital with the ordinary sigma; the offset of 0x20 would give 0x3A2,
    // which is not a letter.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    // Cyrillic
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

// Gives one part more than there are separators, empty parts included: "1,,2" yields "1", "" and
// "2", and an empty text yields one empty part. The parts are views into `text` and must not
// outlive its characters.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

std::string ClassExtensions::RemoveWhitespace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        CodePoint cp = Decode(text, pos);
        if (!IsWhiteSpace(cp.value)) out.append(text.substr(pos, cp.length));
        pos += cp.length;
    }
    return out;
}

std::string ClassExtensions::Shift(std::string_view text, int count) {
    if (count < 0) throw std::out_of_range("Shift: count is negative");
    size_t split = 0;
    for (int i = 0; i < count; ++i) {
        // The check runs before each step, so a count equal to the length passes and gives the
        // text back unchanged, while "ab" with 3 throws.
        if (split >= text.size()) throw std::out_of_range("Shift: count is beyond the length of the text");
        split += Decode(text, split).length;
    }
    std::string out(text.substr(split));
    out.append(text.substr(0, split));
    return out;
}

std::string ClassExtensions::GetFirst(std::string_view text, char separator) {
    // Without a separator find returns npos, and substr then takes the whole text.
    return std::string(text.substr(0, text.find(separator)));
}

std::string ClassExtensions::GetLast(std::string_view text, char separator) {
    size_t at = text.rfind(separator);
    return std::string(at == std::string_view::npos ? text : text.substr(at + 1));
}

std::string ClassExtensions::FirstCharToUpper(std::string_view text) {
    if (text.empty()) return {};
    CodePoint first = Decode(text, 0);
    char32_t upper = ToUpper(first.value);
    if (upper == first.value) return std::string(text);
    std::string out;
    Encode(upper, out);
    out.append(text.substr(first.length));
    return out;
}

bool ClassExtensions::CustomStartsWith(std::string_view a, std::string_view b) {
    // An empty text is a prefix of every text, so it matches whatever the other one is.
    return a.starts_with(b) || b.starts_with(a);
}

bool ClassExtensions::CustomEndsWith(std::string_view a, std::string_view b) {
    return a.ends_with(b) || b.ends_with(a);
}

std::vector<float> ClassExtensions::ToFloatArray(std::string_view text, char separator) {
    std::vector<float> values;
    // An empty text still has one empty part, so it reaches the parser and throws instead of
    // giving an empty list.
    for (std::string_view part : Split(text, separator))
        values.push_back(static_cast<float>(InvariantNumber::ParseDouble(part)));
    return values;
}

glm::ivec2 ClassExtensions::ToVector2Int(std::string_view text, char separator) {
    auto parts = Split(text, separator);
    // The count is tested before parsing, so a text with too few parts gives zeros even when its
    // parts are not numbers.
    if (parts.size() < 2) return {0, 0};
    return {InvariantNumber::ParseInt32(parts[0]), InvariantNumber::ParseInt32(parts[1])};
}

glm::vec2 ClassExtensions::ToVector2(std::string_view text, char separator) {
    auto parts = Split(text, separator);
    if (parts.size() < 2) return {0, 0};
    return {InvariantNumber::ParseFloat(parts[0]), InvariantNumber::ParseFloat(parts[1])};
}

glm::vec3 ClassExtensions::ToVector3(std::string_view text, char separator) {
    auto parts = Split(text, separator);
    if (parts.size() < 3) return {0, 0, 0};
    return {InvariantNumber::ParseFloat(parts[0]), InvariantNumber::ParseFloat(parts[1]),
            InvariantNumber::ParseFloat(parts[2])};
}

bool ClassExtensions::IsInt(const std::any& value) {
    const std::type_info& t = value.type();
    return t == typeid(short) || t == typeid(unsigned short) || t == typeid(int) || t == typeid(unsigned int);
}

bool ClassExtensions::IsLong(const std::any& value) {
    const std::type_info& t = value.type();
    // long and long long are distinct types even where both have 64 bits, so each needs its own
    // test.
    return t == typeid(long) || t == typeid(unsigned long) || t == typeid(long long) ||
           t == typeid(unsigned long long);
}

bool ClassExtensions::IsDecimal(const std::any& value) {
    const std::type_info& t = value.type();
    return t == typeid(float) || t == typeid(double) || t == typeid(long double);
}

bool ClassExtensions::IsNumber(const std::any& value) {
    const std::type_info& t = value.type();
    return t == typeid(signed char) || t == typeid(unsigned char) || IsInt(value) || IsLong(value) ||
           IsDecimal(value);
}

std::any ClassExtensions::GetFieldValue(engine::Reflection::ObjectRef object, std::string_view name, bool inherited) {
    const auto* field = engine::Reflection::FindField(object, name, inherited);
    // An empty any stands for a field that was not found.
    return field == nullptr ? std::any() : field->get(object.ptr);
}

void ClassExtensions::SetFieldValue(engine::Reflection::ObjectRef object, std::string_view name,
                                    const std::any& value, bool inherited) {
    if (const auto* field = engine::Reflection::FindField(object, name, inherited)) field->set(object.ptr, value);
}

void ClassExtensions::CallMethod(engine::Reflection::ObjectRef object, std::string_view name, std::vector<std::any> args) {
    // Operations are found on the object's class and its base classes, public or not.
    if (const auto* method = engine::Reflection::FindMethod(object, name, true)) method->invoke(object.ptr, args);
}

}  // namespace plyfold
