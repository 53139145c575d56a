#pragma once

#include "economy/BigIntegerWrapper.h"
#include "engine/json/JsonConverter.h"

#include <optional>
#include <string_view>

namespace plyfold {

// The JSON form of BigIntegerWrapper (exactly that type). Written as the value's
// two's-complement little-endian bytes in Base64 text. Read from the text of any string or
// number token as an integer with an optional leading sign, decimal point and exponent
// ("-12", "1.5e3", "100.00"); text that is no integer reads as 0, JSON null as a wrapper without
// bytes (zero).
class BigIntegerConverter : public engine::json::JsonConverterFor<BigIntegerWrapper> {
public:
    // The integer a text stands for, or none. A result of more than kMaxDigits decimal digits counts
    // as no integer: configuration text must not make the game build a number of unbounded size.
    static std::optional<engine::BigInteger> ParseText(std::string_view text);
    static constexpr size_t kMaxDigits = 100000;

protected:
    void Read(const engine::json::JsonValue& json, BigIntegerWrapper& value, engine::json::JsonReadContext& ctx) const override;
    void Write(engine::json::JsonWriter& writer, const BigIntegerWrapper& value) const override;
};

}  // namespace plyfold
