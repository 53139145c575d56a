/*
 * Turns stored JSON text into values along two paths of different strictness. ToObject goes
 * through Parse and, for types that are not polymorphic, through HasTypeName and RejectTypeName,
 * handing errors to the handler of the parameter settings. ToDictionary uses neither those
 * settings nor the handler, so its errors reach the caller.
 */
#include "data/config/JsonStringObject.h"

#include "data/GameJsonSerializationSettings.h"

namespace plyfold {

// Parameters are content: a faulty member is logged and reported, and the rest is still read.
const engine::json::JsonSettings& JsonStringObject::ParameterSettings() {
    return GameJsonSerializationSettings::GameConfigParametersSerializationSettings();
}

bool JsonStringObject::Parse(const engine::json::JsonSettings& settings, engine::json::JsonValue& out) const {
    try {
        out = engine::json::JsonParser::Parse(stringPresentation, settings.maxDepth);
        return true;
    } catch (const engine::json::JsonReaderException&) {
        // Handled inside the catch block, while the parse exception is still the current one; when
        // the handler skips it, the false result makes ToObject return none.
        engine::json::JsonReadContext ctx(settings);
        ctx.HandleCurrentError(nullptr);  // throws unless the handler skips it
        return false;
    }
}

bool JsonStringObject::HasTypeName(const engine::json::JsonValue& json) {
    auto members = json.Members();
    // Only the first member counts: {"a":1,"$type":"X"} gives false.
    return !members.empty() && members[0].Name() == "$type";
}

void JsonStringObject::RejectTypeName(const engine::json::JsonValue& json, std::string_view typeName,
                                      const engine::json::JsonSettings& settings) {
    // Relies on HasTypeName having returned true, since the first member is read without a check.
    const engine::json::JsonValue& name = json.Members()[0].value;
    std::string named = name.IsString() ? std::string(name.GetString().substr(0, 200)) : name.ToText();
    engine::json::JsonReadContext ctx(settings);
    try {
        // Thrown only to be caught below, so that HandleCurrentError has a current exception to
        // report.
        engine::json::JsonReadContext::Fail("Type specified in JSON '" + named + "' is not registered for '" +
                                            std::string(typeName) + "'.");
    } catch (...) {
        ctx.HandleCurrentError(&json);
    }
}

engine::OrderedMap<std::string, engine::json::JsonValue> JsonStringObject::ToDictionary() const {
    engine::json::JsonValue json = engine::json::JsonParser::Parse(stringPresentation);
    if (!json.IsObject())
        throw engine::json::JsonSerializationException(
            "Cannot read the parameters as a dictionary: not a JSON object.");
    engine::OrderedMap<std::string, engine::json::JsonValue> dict;
    dict.reserve(json.Size());
    for (const engine::json::JsonMember& m : json.Members()) dict.Set(std::string(m.Name()), m.value);
    return dict;
}

}  // namespace plyfold
