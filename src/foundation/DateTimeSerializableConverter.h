#pragma once

#include "engine/json/JsonConverter.h"

namespace plyfold {

// Reads a date-time text ("2024-03-01T10:20:30Z", "03/01/2024 10:20:30", ...) into a
// SerializableDateTime or a type derived from it. Read only: writing leaves the value to its
// own JSON form. JSON null gives the zero time; a value that is not a text, or a text that is no
// date-time, is a read error.
class DateTimeSerializableConverter : public engine::json::JsonConverter {
public:
    bool CanConvert(const engine::json::JsonType& type) const override;
    bool CanWrite() const override { return false; }
    void ReadJson(const engine::json::JsonValue& json, void* target, const engine::json::JsonType& type,
                  engine::json::JsonReadContext& ctx) const override;
};

}  // namespace plyfold
