/*
 * Converts reactive properties to and from JSON according to their value type. ReadJson picks the
 * branch for the target's value type, a helper turns the token into a plain value or fails, and
 * SetValue stores the result in the existing property. WriteJson takes the value out through a
 * type-erased interface, and ValueText turns it into the string to write. The helpers never see a
 * JSON null, because ReadJson handles it before calling them.
 */
#include "data/ReactivePropertyJsonConverter.h"

#include "engine/core/BigInteger.h"
#include "engine/core/Log.h"
#include "foundation/InvariantNumber.h"
#include "foundation/ReactiveJsonTraits.h"

#include <any>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace plyfold {

using namespace engine::json;

namespace {

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Accepts an optional minus and at least one digit, so "-", "2.0" and "1e3" are all refused and
// ToInteger sends such number tokens through a double.
bool IsIntegerText(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// An integer of the range [min, max] from a string, number or boolean token.
int64_t ToInteger(const JsonValue& json, int64_t min, int64_t max, std::string_view typeName) {
    int64_t value = 0;
    switch (json.Kind()) {
        case JsonKind::String:
            value = InvariantNumber::ParseInt64(json.GetString());
            break;
        case JsonKind::Number:
            if (IsIntegerText(json.NumberText())) {
                // Whole numbers skip the double, which cannot hold every integer above 2^53:
                // 9007199254740993 would come back as 9007199254740992.
                value = InvariantNumber::ParseInt64(json.NumberText());
            } else {
                // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
                double rounded = std::nearbyint(InvariantNumber::ParseDouble(json.NumberText()));
                // The upper bound is exclusive because 2^63 itself does not fit. The negated form
                // also catches NaN, which fails both comparisons; the cast below is undefined for
                // such values.
                if (!(rounded >= -9.2233720368547758e18 && rounded < 9.2233720368547758e18))
                    JsonReadContext::FailConversion(json, typeName, "The value is out of range.");
                value = static_cast<int64_t>(rounded);
            }
            break;
        case JsonKind::Bool:
            value = json.GetBool() ? 1 : 0;
            break;
        default:
            JsonReadContext::FailConversion(json, typeName);
    }
    // This check is what makes the narrowing cast in ReadJson lossless: 3000000000 fits 64 bits
    // but exceeds the 32-bit maximum of 2147483647, so it fails here.
    if (value < min || value > max) JsonReadContext::FailConversion(json, typeName, "The value is out of range.");
    return value;
}

template <class F>
F ToFloating(const JsonValue& json, std::string_view typeName) {
    // Parses straight to the requested type, so a float is not first rounded to a double and then
    // rounded again.
    auto parse = [](std::string_view text) {
        if constexpr (std::is_same_v<F, float>)
            return InvariantNumber::ParseFloat(text);
        else
            return InvariantNumber::ParseDouble(text);
    };
    switch (json.Kind()) {
        case JsonKind::String:
            return parse(json.GetString());
        case JsonKind::Number:
            return parse(json.NumberText());
        case JsonKind::Bool:
            return json.GetBool() ? F(1) : F(0);
        default:
            JsonReadContext::FailConversion(json, typeName);
    }
}

bool ToBool(const JsonValue& json) {
    switch (json.Kind()) {
        case JsonKind::Bool:
            return json.GetBool();
        case JsonKind::Number:
            // Any number other than zero is true, 0.5 included.
            return InvariantNumber::ParseDouble(json.NumberText()) != 0;
        case JsonKind::String: {
            // Copied because the letters are lowered in place; " True " becomes "true", so the
            // capitalised text made by ValueText is recognised.
            std::string text(TrimBlanks(json.GetString()));
            for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (text == "true") return true;
            if (text == "false") return false;
            JsonReadContext::FailConversion(json, "bool", "String was not recognized as a valid Boolean.");
        }
        default:
            JsonReadContext::FailConversion(json, "bool");
    }
}

engine::BigInteger ToBigInteger(const JsonValue& json) {
    if (!json.IsString())
        JsonReadContext::FailConversion(json, "BigInteger", "A reactive big integer is stored as a text.");
    return engine::BigInteger::TryParse(TrimBlanks(json.GetString())).value_or(engine::BigInteger());
}

template <class T>
bool Is(const JsonType& type) {
    return type.Is<PlyfoldReactiveProperty<T>>();
}

template <class T>
PlyfoldReactiveProperty<T>& As(void* target) {
    // The cast is unchecked: call it only after Is has matched the same T for this target.
    return *static_cast<PlyfoldReactiveProperty<T>*>(target);
}

// The value's default text; false for a value type the save never holds.
bool ValueText(const std::any& value, std::string& text) {
    // The pointer form of any_cast returns null on a mismatch instead of throwing, and it matches
    // exact types only, so an int32_t is never taken for an int64_t and the order of the tests
    // does not matter.
    if (const bool* b = std::any_cast<bool>(&value)) {
        text = *b ? "True" : "False";
    } else if (const int32_t* i = std::any_cast<int32_t>(&value)) {
        text = std::to_string(*i);
    } else if (const int64_t* l = std::any_cast<int64_t>(&value)) {
        text = std::to_string(*l);
    } else if (const engine::BigInteger* big = std::any_cast<engine::BigInteger>(&value)) {
        text = big->ToString();
    } else if (const double* d = std::any_cast<double>(&value)) {
        text = InvariantNumber::ToText(*d);
    } else if (const float* f = std::any_cast<float>(&value)) {
        text = InvariantNumber::ToText(*f);
    } else if (const std::string* s = std::any_cast<std::string>(&value)) {
        text = *s;
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Looks for the tag and not the value type, so a tagged property with an unsupported value type
// still arrives and ends in the logging branches below.
bool ReactivePropertyJsonConverter::CanConvert(const JsonType& type) const { return type.Has<PlyfoldReactivePropertyJsonTag>(); }

void ReactivePropertyJsonConverter::ReadJson(const JsonValue& json, void* target, const JsonType& type, JsonReadContext&) const {
    // Tested up front because a null token would fail the conversion in each helper.
    const bool null = json.IsNull();
    if (Is<engine::BigInteger>(type)) {
        As<engine::BigInteger>(target).SetValue(null ? engine::BigInteger() : ToBigInteger(json));
    } else if (Is<int32_t>(type)) {
        constexpr auto lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
        As<int32_t>(target).SetValue(null ? 0 : static_cast<int32_t>(ToInteger(json, lo, hi, "int")));
    } else if (Is<int64_t>(type)) {
        constexpr auto lo = std::numeric_limits<int64_t>::min(), hi = std::numeric_limits<int64_t>::max();
        As<int64_t>(target).SetValue(null ? 0 : ToInteger(json, lo, hi, "long"));
    } else if (Is<bool>(type)) {
        As<bool>(target).SetValue(null ? false : ToBool(json));
    } else if (Is<double>(type)) {
        As<double>(target).SetValue(null ? 0.0 : ToFloating<double>(json, "double"));
    } else if (Is<float>(type)) {
        As<float>(target).SetValue(null ? 0.0f : ToFloating<float>(json, "float"));
    } else {
        engine::Log::Error("ReactiveProperty serialization not handled");
    }
}

void ReactivePropertyJsonConverter::WriteJson(JsonWriter& writer, const void* value, const JsonType& type) const {
    // The pointer arrives untyped, so the type descriptor has to supply the interface view of it.
    std::any current = type.As<IGenericReactiveProperty>(value)->GetGenericValue();
    std::string text;
    // An empty any means there is no value to turn into text.
    if (!current.has_value()) {
        writer.Null();
    } else if (ValueText(current, text)) {
        writer.String(text);
    } else {
        engine::Log::Error("ReactiveProperty serialization not handled");
        // Something must still be written after the error, or the member would be left without a
        // value in the output.
        writer.Null();
    }
}

}  // namespace plyfold
