#pragma once

#include "engine/json/JsonType.h"

namespace engine::json {

class JsonReadContext;
class JsonValue;
class JsonWriter;

// A per-settings override of how values of some types are read and written, looked up by the
// declared type of each value. The first converter of a settings object whose CanConvert accepts
// the type handles it; CanRead or CanWrite false leaves that direction to the type's JsonTraits.
//
// ReadJson receives the value to fill or replace (`target` points at a value of `type`); a bad
// value is reported by throwing (JsonReadContext::Fail, or any exception), after which the
// settings' error handler skips the value or raises. Converters keep no per-call state: one
// settings object may serve several threads at once.
class JsonConverter {
public:
    virtual ~JsonConverter() = default;
    virtual bool CanConvert(const JsonType& type) const = 0;
    virtual bool CanRead() const { return true; }
    virtual bool CanWrite() const { return true; }
    // Both throw engine::InvalidOperationException unless overridden (a converter that cannot
    // write is never asked to).
    virtual void ReadJson(const JsonValue& json, void* target, const JsonType& type, JsonReadContext& ctx) const;
    virtual void WriteJson(JsonWriter& writer, const void* value, const JsonType& type) const;
};

// A converter for exactly one type T, with typed operations.
template <class T>
class JsonConverterFor : public JsonConverter {
public:
    bool CanConvert(const JsonType& type) const override { return type.Is<T>(); }
    void ReadJson(const JsonValue& json, void* target, const JsonType& type, JsonReadContext& ctx) const final {
        (void)type;
        Read(json, *static_cast<T*>(target), ctx);
    }
    void WriteJson(JsonWriter& writer, const void* value, const JsonType& type) const final {
        (void)type;
        Write(writer, *static_cast<const T*>(value));
    }

protected:
    virtual void Read(const JsonValue& json, T& value, JsonReadContext& ctx) const {
        JsonConverter::ReadJson(json, &value, TypeOf<T>(), ctx);
    }
    virtual void Write(JsonWriter& writer, const T& value) const { JsonConverter::WriteJson(writer, &value, TypeOf<T>()); }
};

}  // namespace engine::json
