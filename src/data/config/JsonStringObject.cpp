#include "data/config/JsonStringObject.h"

#include "engine/core/Log.h"

namespace plyfold {

namespace {

// Parameters are content: a faulty member is logged and skipped, the rest is still read.
engine::json::JsonSettings MakeParameterSettings() {
    engine::json::JsonSettings settings;
    settings.formatting = engine::json::JsonFormatting::Compact;
    settings.typeNames = engine::json::JsonTypeNameHandling::Auto;
    settings.onError = [](const engine::json::JsonErrorArgs& e) {
        engine::Log::Error("Deserialization error:" + e.message + " " + e.innerMessage + " path: " + e.path +
                           " obj: " + e.objectText);
        return true;
    };
    return settings;
}

}  // namespace

const engine::json::JsonSettings& JsonStringObject::ParameterSettings() {
    static const engine::json::JsonSettings settings = MakeParameterSettings();
    return settings;
}

bool JsonStringObject::Parse(const engine::json::JsonSettings& settings, engine::json::JsonValue& out) const {
    try {
        out = engine::json::JsonParser::Parse(stringPresentation, settings.maxDepth);
        return true;
    } catch (const engine::json::JsonReaderException&) {
        engine::json::JsonReadContext ctx(settings);
        ctx.HandleCurrentError(nullptr);  // throws unless the handler skips it
        return false;
    }
}

bool JsonStringObject::HasTypeName(const engine::json::JsonValue& json) {
    auto members = json.Members();
    return !members.empty() && members[0].Name() == "$type";
}

void JsonStringObject::RejectTypeName(const engine::json::JsonValue& json, std::string_view typeName,
                                      const engine::json::JsonSettings& settings) {
    const engine::json::JsonValue& name = json.Members()[0].value;
    std::string named = name.IsString() ? std::string(name.GetString().substr(0, 200)) : name.ToText();
    engine::json::JsonReadContext ctx(settings);
    try {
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
