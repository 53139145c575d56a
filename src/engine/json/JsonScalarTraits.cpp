/*
 * Converts single JSON values to and from bool, integers, floating point, strings, enumerations
 * and BigInteger, behind the thin templates of the header. The readers pick a conversion by the
 * kind of the JSON value and work on its text. Whatever does not fit ends in FailConversion, which
 * throws and never returns, so no default value slips through. That is also why several branches
 * have no return or break after it.
 */
#include "engine/json/JsonScalarTraits.h"

#include "engine/json/JsonNumber.h"

#include <cctype>

namespace engine::json::detail {

namespace {

// Added as the reason when the text is a number but too large or small for the type, to tell this
// apart from text that does not parse.
constexpr std::string_view kRange = "The value is outside the range of the type.";

// Integer text of a number, or of a string holding one.
std::string_view IntegerText(const JsonValue& json, std::string_view typeName) {
    if (json.IsNumber()) return json.NumberText();
    if (json.IsString()) return json.GetString();
    JsonReadContext::FailConversion(json, typeName);
}

// The cast to unsigned char is required: std::tolower is undefined for negative values, which a
// plain char may have for bytes above 0x7F.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Shared by double and float. The parser comes in as a function pointer, so a float is parsed as a
// float and not narrowed from a double.
template <class F>
F ReadFloating(const JsonValue& json, std::string_view typeName, JsonNumber::Status (*parse)(std::string_view, F&)) {
    std::string_view text;
    if (json.IsNumber()) {
        text = json.NumberText();
    } else if (json.IsString()) {
        text = json.GetString();
        // The three special names are accepted only inside JSON strings and only in this exact
        // spelling. They are tested before the parser sees the text.
        if (text == "NaN") return std::numeric_limits<F>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<F>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<F>::infinity();
    } else {
        JsonReadContext::FailConversion(json, typeName);
    }
    F value{};
    switch (parse(text, value)) {
        case JsonNumber::Status::Ok:
            return value;
        case JsonNumber::Status::OutOfRange:
            JsonReadContext::FailConversion(json, typeName, kRange);
        case JsonNumber::Status::Invalid:
            break;
    }
    JsonReadContext::FailConversion(json, typeName);
}

}  // namespace

// Parses at 64 bits first, then applies the limits of the narrower type. For an 8-bit type with
// limits -128 and 127, the text 200 parses well but fails the second test. The caller's cast to
// its own type therefore loses nothing.
int64_t ReadSigned(const JsonValue& json, int64_t min, int64_t max, std::string_view typeName) {
    int64_t v = 0;
    switch (JsonNumber::ParseInt64(IntegerText(json, typeName), v)) {
        case JsonNumber::Status::Ok:
            if (v < min || v > max) JsonReadContext::FailConversion(json, typeName, kRange);
            return v;
        case JsonNumber::Status::OutOfRange:
            JsonReadContext::FailConversion(json, typeName, kRange);
        case JsonNumber::Status::Invalid:
            break;
    }
    JsonReadContext::FailConversion(json, typeName);
}

// Works as ReadSigned does, with an upper limit only.
uint64_t ReadUnsigned(const JsonValue& json, uint64_t max, std::string_view typeName) {
    uint64_t v = 0;
    switch (JsonNumber::ParseUint64(IntegerText(json, typeName), v)) {
        case JsonNumber::Status::Ok:
            if (v > max) JsonReadContext::FailConversion(json, typeName, kRange);
            return v;
        case JsonNumber::Status::OutOfRange:
            JsonReadContext::FailConversion(json, typeName, kRange);
        case JsonNumber::Status::Invalid:
            break;
    }
    JsonReadContext::FailConversion(json, typeName);
}

bool ReadBool(const JsonValue& json) {
    if (json.IsBool()) return json.GetBool();
    if (json.IsString()) {
        if (EqualsIgnoringCase(json.GetString(), "true")) return true;
        if (EqualsIgnoringCase(json.GetString(), "false")) return false;
    }
    // An integer is true if it has any character other than a minus sign or a zero. So 0 and -0
    // are false, and 10 is true because of its 1. Working on the text means that an integer too
    // long for 64 bits still gives an answer. The search alone would take the point in 0.0 for a
    // non-zero digit, hence the integer test before it.
    if (json.IsNumber() && JsonNumber::IsInteger(json.NumberText()))
        return json.NumberText().find_first_not_of("-0") != std::string_view::npos;
    JsonReadContext::FailConversion(json, "bool");
}

double ReadDouble(const JsonValue& json) { return ReadFloating<double>(json, "double", &JsonNumber::ParseDouble); }

float ReadFloat(const JsonValue& json) { return ReadFloating<float>(json, "float", &JsonNumber::ParseFloat); }

// Numbers are copied as text without being parsed, so no digits are lost. Arrays and objects are
// the kinds that fail.
void ReadString(const JsonValue& json, std::string& value) {
    switch (json.Kind()) {
        case JsonKind::String:
            value.assign(json.GetString());
            return;
        case JsonKind::Number:
            value.assign(json.NumberText());
            return;
        case JsonKind::Bool:
            value = json.GetBool() ? "True" : "False";
            return;
        case JsonKind::Null:
            value.clear();
            return;
        default:
            JsonReadContext::FailConversion(json, "string");
    }
}

// The value pointer must refer to an enumeration of the given type, and that type must have
// enumeration data, since Enum() is dereferenced unchecked.
void ReadEnum(const JsonValue& json, void* value, const JsonType& type) {
    const JsonEnumInfo& info = *type.Enum();
    if (json.IsNumber()) {
        const unsigned bits = static_cast<unsigned>(info.size * 8);
        if (info.isSigned) {
            // For one byte, bits is 8 and the limits are -128 to 127. The 64-bit case is separate
            // because the shifts below would overflow or be undefined at that width.
            int64_t max = bits >= 64 ? INT64_MAX : (int64_t{1} << (bits - 1)) - 1;
            info.set(value, ReadSigned(json, -max - 1, max, type.Name()));
        } else {
            uint64_t max = bits >= 64 ? UINT64_MAX : (uint64_t{1} << bits) - 1;
            // The setter takes int64_t, so unsigned values above INT64_MAX travel as negative
            // numbers with the same bits. WriteEnum casts them back.
            info.set(value, static_cast<int64_t>(ReadUnsigned(json, max, type.Name())));
        }
        return;
    }
    if (json.IsString() && info.names) {
        std::string_view text = json.GetString();
        const auto& names = *info.names();
        // Exact names are tried over the whole list before case is ignored. With the names Red and
        // RED, the text RED finds the second, while red finds the first in the list.
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == text) return info.set(value, info.valueAt(i));
        for (size_t i = 0; i < names.size(); ++i)
            if (EqualsIgnoringCase(names[i], text)) return info.set(value, info.valueAt(i));
        JsonReadContext::FailConversion(json, type.Name(), "It names no member of the enumeration.");
    }
    JsonReadContext::FailConversion(json, type.Name());
}

// Writes the number and never the name, so a value that matches no member can be written too. The
// sign of the underlying type decides how the 64 bits are printed.
void WriteEnum(const void* value, const JsonType& type, JsonWriter& writer) {
    const JsonEnumInfo& info = *type.Enum();
    int64_t bits = info.get(value);
    if (info.isSigned)
        writer.Int64(bits);
    else
        writer.Uint64(static_cast<uint64_t>(bits));
}

// Each form has its own switch in the settings, and a form that is switched off fails even if its
// text is valid. The value is assigned only after these checks, so a refused one keeps its old
// content.
void ReadBigInteger(const JsonValue& json, BigInteger& value, const JsonSettings& settings) {
    constexpr std::string_view kName = "BigInteger";
    if (json.IsNumber()) {
        if (!settings.bigIntegerFromNumber) JsonReadContext::FailConversion(json, kName, "A string of digits was expected.");
        // Parse has no failure result to test here, unlike TryParse below, so the text is checked
        // first.
        if (!JsonNumber::IsInteger(json.NumberText()))
            JsonReadContext::FailConversion(json, kName, "The number is not an integer.");
        value = BigInteger::Parse(json.NumberText());
        return;
    }
    if (json.IsString()) {
        if (!settings.bigIntegerFromString) JsonReadContext::FailConversion(json, kName, "A JSON number was expected.");
        auto parsed = BigInteger::TryParse(json.GetString());
        if (!parsed) JsonReadContext::FailConversion(json, kName, "The text is not a decimal integer.");
        value = std::move(*parsed);
        return;
    }
    JsonReadContext::FailConversion(json, kName);
}

// Both forms carry the same digits; the setting decides between a JSON string and a bare number.
// Passing text to the writer avoids any fixed-width type.
void WriteBigInteger(const BigInteger& value, JsonWriter& writer) {
    std::string text = value.ToString();
    if (writer.Settings().bigIntegerForm == JsonBigIntegerForm::String)
        writer.String(text);
    else
        writer.Number(text);
}

}  // namespace engine::json::detail
