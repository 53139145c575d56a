#pragma once

#include "engine/json/Json.h"

#include <concepts>
#include <memory>

namespace plyfold {

// The base of every section of the save record. A section is a value member of the record and is
// never none: a stored JSON null for a section reads as a new, empty section, so that its owner
// never meets a missing one (sections hold reactive containers, which cannot be assigned, so the
// section is made anew in place).
struct GameSaveSection {};

}  // namespace plyfold

namespace engine::json {

template <class T>
    requires JsonRecord<T> && std::derived_from<T, plyfold::GameSaveSection>
struct JsonTraits<T> {
    static void Write(const T& value, JsonWriter& writer) {
        writer.StartObject();
        detail::WriteFields(value, writer);
        writer.EndObject();
    }
    static void Read(const JsonValue& json, T& value, JsonReadContext& ctx) {
        if (json.IsNull()) {
            std::destroy_at(&value);
            std::construct_at(&value);
            return;
        }
        if (!json.IsObject()) JsonReadContext::FailConversion(json, TypeName<T>(), "A JSON object was expected.");
        FieldReader fields(json, ctx);
        value.Fields(fields);
    }
    static bool Equal(const T& a, const T& b) { return FieldComparer::Equal(a, b); }
};

}  // namespace engine::json
