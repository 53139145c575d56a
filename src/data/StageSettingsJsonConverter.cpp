/*
 * Fills a data-asset object from JSON, provided that a type named in the JSON is the object's own.
 * ReadJson finds the object's entry in the global type table, compares it with the entry found
 * through ShortTypeName, and then uses the entry's reset and read functions. These checks come
 * before the reset, so JSON they refuse leaves the object as it was.
 */
#include "data/StageSettingsJsonConverter.h"

#include "engine/assets/AssetObjectTypes.h"

#include <cctype>
#include <string>
#include <typeinfo>

namespace plyfold {

using namespace engine::json;

bool StageSettingsJsonConverter::CanConvert(const JsonType& type) const { return type.Has<engine::AssetObject>(); }

std::string_view StageSettingsJsonConverter::ShortTypeName(std::string_view typeName) {
    // Without a comma the whole text is kept. "Plyfold.StageSettings, Assembly-CSharp" becomes
    // "Plyfold.StageSettings" here and "StageSettings" after the last dot. The result is a view
    // into the caller's text, which must outlive it.
    typeName = typeName.substr(0, typeName.find(','));
    while (!typeName.empty() && std::isspace(static_cast<unsigned char>(typeName.back()))) typeName.remove_suffix(1);
    while (!typeName.empty() && std::isspace(static_cast<unsigned char>(typeName.front()))) typeName.remove_prefix(1);
    size_t dot = typeName.rfind('.');
    return dot == std::string_view::npos ? typeName : typeName.substr(dot + 1);
}

void StageSettingsJsonConverter::ReadJson(const JsonValue& json, void* target, const JsonType& type, JsonReadContext& ctx) const {
    engine::AssetObject& object = *type.As<engine::AssetObject>(target);
    const auto& types = engine::AssetObjectTypes::Global();
    const engine::AssetObjectTypes::Entry* own = types.FindByType(typeid(object));
    if (!own) JsonReadContext::Fail("The data-asset type '" + std::string(type.Name()) + "' is not registered.");
    if (json.IsNull()) {
        own->reset(object);
        return;
    }
    if (!json.IsObject()) JsonReadContext::FailConversion(json, type.Name(), "A JSON object was expected.");
    if (const JsonValue* named = json.Find("$type")) {
        if (!named->IsString()) JsonReadContext::Fail("\"$type\" must be a string.");
        std::string_view shortName = ShortTypeName(named->GetString());
        const engine::AssetObjectTypes::Entry* entry = types.FindByName(shortName);
        // own is not null here, so a null entry is refused by the same comparison as a different
        // type.
        if (entry != own)
            JsonReadContext::Fail("Type specified in JSON '" + std::string(named->GetString().substr(0, 200)) +
                                  "' is not the registered type '" + own->name + "' of this value.");
    }
    // Without the reset, members absent from the JSON could keep values from before this read.
    own->reset(object);
    own->read(json, object, ctx);
}

}  // namespace plyfold
