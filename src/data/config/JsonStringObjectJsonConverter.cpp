/*
 * Stores a JSON object as compact text in a JsonStringObject, which is either the target itself or
 * one reached through the target's type.
 */
#include "data/config/JsonStringObjectJsonConverter.h"

#include "data/config/JsonStringObject.h"
#include "engine/core/Exception.h"

namespace plyfold {

bool JsonStringObjectJsonConverter::CanConvert(const engine::json::JsonType& type) const {
    return type.Is<JsonStringObject>() || type.Has<JsonStringObject>();
}

void JsonStringObjectJsonConverter::ReadJson(const engine::json::JsonValue& json, void* target,
                                             const engine::json::JsonType& type,
                                             engine::json::JsonReadContext&) const {
    // CanConvert accepts both forms, so the pointer is cast directly only for the exact type;
    // casting it for the other form would misread the target's memory.
    JsonStringObject* value = type.Is<JsonStringObject>() ? static_cast<JsonStringObject*>(target)
                                                          : type.As<JsonStringObject>(target);
    if (!value) engine::json::JsonReadContext::Fail("JsonStringObjectJsonConverter: not a JsonStringObject.");
    // The reset leaves empty text, for which ToObject returns none without parsing.
    if (json.IsNull()) {
        *value = JsonStringObject();
        return;
    }
    // Arrays, strings and numbers stop here, which keeps the stored text to the single object that
    // ToDictionary requires.
    if (!json.IsObject())
        engine::json::JsonReadContext::FailConversion(json, "JsonStringObject",
                                                      "A JSON object was expected.");
    *value = JsonStringObject(json.ToText(engine::json::JsonFormatting::Compact));
}

void JsonStringObjectJsonConverter::WriteJson(engine::json::JsonWriter&, const void*,
                                              const engine::json::JsonType&) const {
    throw engine::InvalidOperationException("JsonStringObjectJsonConverter cannot write.");
}

}  // namespace plyfold
