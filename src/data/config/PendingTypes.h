#pragma once

// Stand-ins for the serialisable containers and the big-amount wrapper of the save model, used by
// the configuration records until those types are in. Same stored forms: an amount as decimal
// text (a JSON string or number), a dictionary as a JSON object in stored order.

#include "engine/core/BigInteger.h"
#include "engine/core/OrderedMap.h"
#include "engine/json/JsonContainerTraits.h"
#include "engine/json/JsonReadContext.h"
#include "engine/json/JsonTraits.h"

#include <cstdint>
#include <string>
#include <utility>

namespace plyfold::config_pending {

class BigIntegerWrapper {
public:
    BigIntegerWrapper() = default;
    explicit BigIntegerWrapper(engine::BigInteger value) : value_(std::move(value)) {}
    const engine::BigInteger& Value() const { return value_; }
    operator const engine::BigInteger&() const { return value_; }  // NOLINT(implicit)

private:
    engine::BigInteger value_;
};

using DictionaryStringInt = engine::OrderedMap<std::string, int32_t>;
using DictionaryIntString = engine::OrderedMap<int32_t, std::string>;

}  // namespace plyfold::config_pending

template <>
struct engine::json::JsonTraits<plyfold::config_pending::BigIntegerWrapper> {
    using Wrapper = plyfold::config_pending::BigIntegerWrapper;
    static void Write(const Wrapper& value, JsonWriter& writer) { writer.String(value.Value().ToString()); }
    static void Read(const JsonValue& json, Wrapper& value, JsonReadContext&) {
        std::string_view text;
        if (json.IsString())
            text = json.GetString();
        else if (json.IsNumber())
            text = json.NumberText();
        else
            JsonReadContext::FailConversion(json, "BigIntegerWrapper");
        value = Wrapper(engine::BigInteger::TryParse(text).value_or(engine::BigInteger()));
    }
    static bool Equal(const Wrapper& a, const Wrapper& b) { return a.Value() == b.Value(); }
};
