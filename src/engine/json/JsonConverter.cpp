/*
 * Supplies the default for each direction of a converter: throw an exception naming the declared
 * type, so only the directions a subclass supports need overriding.
 */
#include "engine/json/JsonConverter.h"

#include "engine/core/Exception.h"

namespace engine::json {

void JsonConverter::ReadJson(const JsonValue&, void*, const JsonType& type, JsonReadContext&) const {
    throw InvalidOperationException("This converter does not read '" + std::string(type.Name()) + "'.");
}

void JsonConverter::WriteJson(JsonWriter&, const void*, const JsonType& type) const {
    throw InvalidOperationException("This converter does not write '" + std::string(type.Name()) + "'.");
}

}  // namespace engine::json
