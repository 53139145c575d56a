/*
 * Turns decimal text into big integers by shifting digits rather than through floating point, so
 * no precision is lost, and writes values as Base64 bytes. Read reduces each accepted JSON token
 * to text and hands it to ParseText, whose empty result becomes zero.
 */
#include "economy/BigIntegerConverter.h"

#include "engine/codec/Base64.h"
#include "engine/json/Json.h"

#include <cctype>
#include <string>

namespace plyfold {

using namespace engine::json;

std::optional<engine::BigInteger> BigIntegerConverter::ParseText(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    // Either sign is consumed, but only a minus sets the flag.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string digits;
    size_t intStart = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) digits += text[i++];
    size_t intDigits = i - intStart;
    size_t fracDigits = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            digits += text[i++];
            ++fracDigits;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5e1" both give 5, while "", "-"
    // and "." are refused.
    if (intDigits + fracDigits == 0) return std::nullopt;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
        size_t expStart = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            // Growth stops once the exponent reaches 10,000,000, so it stays below 100,000,000 and
            // cannot overflow however many digits follow; those are still consumed.
            if (exponent < 10'000'000) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (i == expStart) return std::nullopt;
        if (expNegative) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;

    // The value is digits * 10^(exponent - fracDigits); it must be an integer.
    size_t first = digits.find_first_not_of('0');
    // Zero in any spelling, such as "-0.00" or "0e99", ends here, so the steps below can rely on a
    // non-zero first digit.
    if (first == std::string::npos) return engine::BigInteger();
    digits.erase(0, first);
    // "1.5e3" has digits "15", one fraction digit and exponent 3, so the shift is 2 and the result
    // 1500.
    long long shift = exponent - static_cast<long long>(fracDigits);
    if (shift < 0) {
        size_t drop = static_cast<size_t>(-shift);
        if (drop >= digits.size()) return std::nullopt;  // a non-zero fraction remains
        // The dropped digits must all be zero: "100.00" drops "00" and gives 100, while "1.50"
        // would drop "50" and is refused.
        if (digits.find_first_not_of('0', digits.size() - drop) != std::string::npos) return std::nullopt;
        digits.resize(digits.size() - drop);
    } else {
        // Checked before appending, so a huge exponent is refused without building the long
        // string.
        if (digits.size() + static_cast<size_t>(shift) > kMaxDigits) return std::nullopt;
        digits.append(static_cast<size_t>(shift), '0');
    }
    // Still needed for the branch that drops digits, where the text itself may be longer than the
    // limit.
    if (digits.size() > kMaxDigits) return std::nullopt;
    engine::BigInteger value = engine::BigInteger::Parse(digits);
    return negative ? -value : value;
}

void BigIntegerConverter::Read(const JsonValue& json, BigIntegerWrapper& value, JsonReadContext&) const {
    std::string_view text;
    switch (json.Kind()) {
        case JsonKind::Null:
            value = BigIntegerWrapper();
            return;
        case JsonKind::String:
            text = json.GetString();
            break;
        case JsonKind::Number:
            text = json.NumberText();
            break;
        case JsonKind::Bool:
            // Neither word parses as a number, so both booleans end up as 0.
            text = json.GetBool() ? "True" : "False";
            break;
        case JsonKind::Array:
        case JsonKind::Object:
            JsonReadContext::FailConversion(json, "BigIntegerWrapper", "A number or a text was expected.");
    }
    // Text that is no integer gives a wrapper holding the single byte 0, unlike the one without
    // bytes that null gives.
    value = BigIntegerWrapper(ParseText(text).value_or(engine::BigInteger()));
}

void BigIntegerConverter::Write(JsonWriter& writer, const BigIntegerWrapper& value) const {
    // For 255 the bytes are FF 00, the second keeping the sign bit clear, and the text is "/wA=".
    writer.String(engine::Base64::Encode(BigIntegerWrapper::ToBytes(value.Value())));
}

}  // namespace plyfold
