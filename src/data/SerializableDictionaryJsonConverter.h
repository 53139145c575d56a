#pragma once

#include "engine/json/JsonConverter.h"

namespace plyfold {

// Reads the serialisable dictionaries of configuration data: the dictionary is made as new, filled
// with the entries of the JSON object (keys and values with the same settings), and its stored key
// and value lists are then rebuilt to match (UpdateSerializationPresentation). Read only: written,
// a dictionary is its plain object of entries. JSON null leaves it empty.
class SerializableDictionaryJsonConverter : public engine::json::JsonConverter {
public:
    bool CanConvert(const engine::json::JsonType& type) const override;
    bool CanWrite() const override { return false; }
    void ReadJson(const engine::json::JsonValue& json, void* target, const engine::json::JsonType& type,
                  engine::json::JsonReadContext& ctx) const override;
};

}  // namespace plyfold
