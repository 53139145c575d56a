#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/json/Json.h"

#include <memory>
#include <string>
#include <type_traits>

namespace plyfold {

// The free-form JSON parameters of a configuration record, kept as the text of one JSON object
// and converted on demand.
class JsonStringObject {
public:
    JsonStringObject() = default;
    explicit JsonStringObject(std::string stringPresentation)
        : stringPresentation(std::move(stringPresentation)) {}

    std::string stringPresentation;

    // The object's members in stored order, each as its JSON value (numbers keep their text).
    // Read strictly: text that is not one JSON object throws engine::json::JsonSerializationException.
    engine::OrderedMap<std::string, engine::json::JsonValue> ToDictionary() const;

    // The object read as T with the parameter settings: a faulty member is reported and skipped.
    // Text that is not JSON, a root that cannot be read as T, and a "$type" that does not name a
    // type registered for T give none. "$type" never reaches beyond the registry of the game's
    // own types (engine/json/TypeRegistry.h).
    template <class T>
    std::shared_ptr<T> ToObject() const;

    template <class V>
    void Fields(V& v) {
        v.Field("stringPresentation", stringPresentation);
    }

private:
    static const engine::json::JsonSettings& ParameterSettings();
    // Parses the text; false when it is not JSON (reported through the settings' error handler).
    bool Parse(const engine::json::JsonSettings& settings, engine::json::JsonValue& out) const;
    // Reports a root object that names a type through "$type" where T has no registry to resolve it.
    static void RejectTypeName(const engine::json::JsonValue& json, std::string_view typeName,
                               const engine::json::JsonSettings& settings);
    static bool HasTypeName(const engine::json::JsonValue& json);
};

template <class T>
std::shared_ptr<T> JsonStringObject::ToObject() const {
    if (stringPresentation.empty()) return nullptr;
    const engine::json::JsonSettings& settings = ParameterSettings();
    engine::json::JsonValue json;
    if (!Parse(settings, json)) return nullptr;
    engine::json::JsonReadContext ctx(settings);
    if constexpr (std::is_polymorphic_v<T>) {
        // Read as a pointer, so that a "$type" is resolved against the registry for T and nothing else.
        std::shared_ptr<T> value;
        engine::json::ReadRoot(json, value, ctx);
        return value;
    } else {
        if (settings.typeNames == engine::json::JsonTypeNameHandling::Auto && HasTypeName(json)) {
            RejectTypeName(json, engine::json::TypeName<T>(), settings);
            return nullptr;
        }
        auto value = std::make_shared<T>();
        if (!engine::json::ReadRoot(json, *value, ctx)) return nullptr;
        return value;
    }
}

}  // namespace plyfold
