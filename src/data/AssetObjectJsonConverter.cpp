/*
 * Fills a data-asset object from JSON through the registry entry found for its runtime type, which
 * supplies both the reset and the member reader.
 */
#include "data/AssetObjectJsonConverter.h"

#include "engine/assets/AssetObjectTypes.h"

#include <string>
#include <typeinfo>

namespace plyfold {

using namespace engine::json;

bool AssetObjectJsonConverter::CanConvert(const JsonType& type) const { return type.Has<engine::AssetObject>(); }

void AssetObjectJsonConverter::ReadJson(const JsonValue& json, void* target, const JsonType& type, JsonReadContext& ctx) const {
    engine::AssetObject& object = *type.As<engine::AssetObject>(target);
    const engine::AssetObjectTypes::Entry* entry = engine::AssetObjectTypes::Global().FindByType(typeid(object));
    if (!entry) JsonReadContext::Fail("The data-asset type '" + std::string(type.Name()) + "' is not registered.");
    if (!json.IsNull() && !json.IsObject()) JsonReadContext::FailConversion(json, type.Name(), "A JSON object was expected.");
    // The reset comes first, so members absent from the JSON hold their fresh values instead of
    // leftovers; for null, nothing further is read.
    entry->reset(object);
    if (json.IsObject()) entry->read(json, object, ctx);
}

}  // namespace plyfold
