#pragma once

#include "engine/json/JsonConverter.h"

#include <string_view>

namespace plyfold {

// Reads data-asset objects whose JSON may name their type in "$type" ("Plyfold.StageSettings,
// Assembly-CSharp"): the named type, else the declared one, is looked up by its short name among
// the registered data-asset types only (engine::AssetObjectTypes), and the object is made as new
// and filled. The JSON can never choose a type that is not registered, nor one other than the
// object's own (a member that may hold derived types declares them in the JSON type registry);
// either is a read error. Read only.
class StageSettingsJsonConverter : public engine::json::JsonConverter {
public:
    bool CanConvert(const engine::json::JsonType& type) const override;
    bool CanWrite() const override { return false; }
    void ReadJson(const engine::json::JsonValue& json, void* target, const engine::json::JsonType& type,
                  engine::json::JsonReadContext& ctx) const override;

    // The short type name of a "$type" text: before the first ",", after the last ".".
    static std::string_view ShortTypeName(std::string_view typeName);
};

}  // namespace plyfold
