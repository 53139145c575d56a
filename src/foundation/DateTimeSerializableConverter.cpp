/*
 * Turns JSON null or a date-time text into a date-time and hands it to the target's Initialize.
 */
#include "foundation/DateTimeSerializableConverter.h"

#include "engine/json/Json.h"
#include "foundation/SerializableDateTime.h"

namespace plyfold {

using namespace engine::json;

bool DateTimeSerializableConverter::CanConvert(const JsonType& type) const { return type.Has<SerializableDateTime>(); }

void DateTimeSerializableConverter::ReadJson(const JsonValue& json, void* target, const JsonType& type, JsonReadContext&) const {
    SerializableDateTime* value = type.As<SerializableDateTime>(target);
    // Null has to be handled before the text check below, which would otherwise report it as a
    // failed conversion.
    if (json.IsNull()) {
        value->Initialize(engine::DateTime());
        return;
    }
    if (!json.IsString()) JsonReadContext::FailConversion(json, type.Name(), "A date-time text was expected.");
    value->Initialize(engine::DateTime::Parse(json.GetString()));
}

}  // namespace plyfold
