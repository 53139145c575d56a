#pragma once

#include "engine/json/JsonConverter.h"

namespace plyfold {

// Reads a JSON object into a JsonStringObject holding the object's compact text, so that
// configuration JSON (a table asset, the remote configuration) can carry a record's parameters
// as a plain object. Read-only: writing is left to the JsonStringObject's own fields.
class JsonStringObjectJsonConverter : public engine::json::JsonConverter {
public:
    bool CanConvert(const engine::json::JsonType& type) const override;
    bool CanRead() const override { return true; }
    bool CanWrite() const override { return false; }
    // A JSON null resets the value; anything but an object is a read error.
    void ReadJson(const engine::json::JsonValue& json, void* target, const engine::json::JsonType& type,
                  engine::json::JsonReadContext& ctx) const override;
    // Not supported: throws engine::InvalidOperationException.
    void WriteJson(engine::json::JsonWriter& writer, const void* value,
                   const engine::json::JsonType& type) const override;
};

}  // namespace plyfold
