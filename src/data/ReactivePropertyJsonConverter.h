#pragma once

#include "engine/json/JsonConverter.h"

namespace plyfold {

// The save record's form of the game's reactive values (PlyfoldReactiveProperty, exactly that
// template): a JSON string holding the value's text: "True" or "False", decimal digits for
// integers and big integers, the shortest exact text for floating values.
//
// Reading, by the value type: bool, 32-bit and 64-bit integers, float and double from a string
// (parsed) or a JSON number or boolean (converted; a fractional number rounds half to even for an
// integer); a big integer only from a string (text that is no decimal integer reads as 0; any other
// token is a read error). Other value types log "ReactiveProperty serialization not handled" and
// are left as they are. JSON null gives the type's default value.
class ReactivePropertyJsonConverter : public engine::json::JsonConverter {
public:
    bool CanConvert(const engine::json::JsonType& type) const override;
    void ReadJson(const engine::json::JsonValue& json, void* target, const engine::json::JsonType& type,
                  engine::json::JsonReadContext& ctx) const override;
    void WriteJson(engine::json::JsonWriter& writer, const void* value, const engine::json::JsonType& type) const override;
};

}  // namespace plyfold
