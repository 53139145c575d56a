/*
 * Fills a dictionary from a JSON object or null through ISerializableDictionary, then refreshes
 * its presentation if the type also offers IUpdateSerializationPresentation.
 */
#include "data/SerializableDictionaryJsonConverter.h"

#include "engine/json/Json.h"
#include "foundation/ISerializableDictionary.h"
#include "foundation/IUpdateSerializationPresentation.h"

namespace plyfold {

using namespace engine::json;

bool SerializableDictionaryJsonConverter::CanConvert(const JsonType& type) const { return type.Has<ISerializableDictionary>(); }

void SerializableDictionaryJsonConverter::ReadJson(const JsonValue& json, void* target, const JsonType& type, JsonReadContext& ctx) const {
    if (!json.IsObject() && !json.IsNull()) JsonReadContext::FailConversion(json, type.Name());
    // The cast result is used unchecked because CanConvert accepts only types with this interface.
    // Null is passed on too and skips just the refresh below.
    type.As<ISerializableDictionary>(target)->ReadEntries(json, ctx);
    if (json.IsNull()) return;
    if (auto* presentation = type.As<IUpdateSerializationPresentation>(target)) presentation->UpdateSerializationPresentation();
}

}  // namespace plyfold
