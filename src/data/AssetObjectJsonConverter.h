#pragma once

#include "engine/json/JsonConverter.h"

namespace plyfold {

// Reads data-asset objects (engine::AssetObject and its registered types): the object is made as
// new and filled from the JSON object with the same settings, so its members go through the same
// converters. Read only: writing is the type's own record form. JSON null leaves a new object; a
// type missing from engine::AssetObjectTypes is a read error.
class AssetObjectJsonConverter : public engine::json::JsonConverter {
public:
    bool CanConvert(const engine::json::JsonType& type) const override;
    bool CanWrite() const override { return false; }
    void ReadJson(const engine::json::JsonValue& json, void* target, const engine::json::JsonType& type,
                  engine::json::JsonReadContext& ctx) const override;
};

}  // namespace plyfold
