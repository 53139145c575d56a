#pragma once

#include "engine/json/Json.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// Vectors and rotations in JSON, as their components: {"x":..,"y":..,"z":..} and, for a
// rotation, {"x":..,"y":..,"z":..,"w":..}. A missing component keeps its value; null is
// not a vector.

namespace engine::json {

namespace detail {
template <class T, size_t N>
struct ComponentTraits {
    static constexpr const char* kNames[4] = {"x", "y", "z", "w"};
    static void Write(const T& value, JsonWriter& writer) {
        writer.StartObject();
        for (size_t i = 0; i < N; ++i) {
            writer.Key(kNames[i]);
            writer.Float(value[static_cast<typename T::length_type>(i)]);
        }
        writer.EndObject();
    }
    static void Read(const JsonValue& json, T& value, JsonReadContext& ctx) {
        if (!json.IsObject()) JsonReadContext::FailConversion(json, TypeName<T>(), "A JSON object was expected.");
        for (size_t i = 0; i < N; ++i)
            if (const JsonValue* c = json.Find(kNames[i]))
                ReadMember(json, kNames[i], *c, value[static_cast<typename T::length_type>(i)], ctx);
    }
    static bool Equal(const T& a, const T& b) { return a == b; }
};
}  // namespace detail

template <>
struct JsonTraits<glm::vec3> : detail::ComponentTraits<glm::vec3, 3> {};
template <>
struct JsonTraits<glm::quat> : detail::ComponentTraits<glm::quat, 4> {};

}  // namespace engine::json
