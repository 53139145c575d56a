#pragma once

#include "engine/json/Json.h"

namespace plyfold {

// Reads a parsed JSON object as a type with the JSON layer's default settings.
class JsonUtil {
public:
    template <class T>
    static T JObjectToType(const engine::json::JsonValue& json) {
        return engine::json::FromValue<T>(json, JsonDeserializer());
    }

private:
    static const engine::json::JsonSettings& JsonDeserializer();
};

}  // namespace plyfold
