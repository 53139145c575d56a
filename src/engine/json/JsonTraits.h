#pragma once

#include "engine/json/JsonReadContext.h"
#include "engine/json/JsonSettings.h"
#include "engine/json/JsonType.h"
#include "engine/json/JsonValue.h"
#include "engine/json/JsonWriter.h"

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace engine::json {

// How values of a type are read, written and compared: specialise with three static functions
//
//     template <> struct engine::json::JsonTraits<Money> {
//         static void Write(const Money& value, JsonWriter& writer) { writer.String(value.Text()); }
//         static void Read(const JsonValue& json, Money& value, JsonReadContext& ctx) {
//             if (!json.IsString()) JsonReadContext::FailConversion(json, "Money");
//             value = Money::Parse(json.GetString());
//         }
//         static bool Equal(const Money& a, const Money& b) { return a == b; }
//     };
//
// Read fills `value` in place or replaces it; it reports a bad value by throwing (Fail,
// FailConversion or any exception) and then leaves `value` as it was where it can. Values
// inside a specialisation are read and written with ReadValue, WriteValue and ValuesEqual (and
// members or elements with ReadMember or ReadElement, which apply the error handler), so that
// converters and the error model reach them. A type with no specialisation and no Fields is a
// compile error ("incomplete type JsonTraits<...>").
//
// Families of types are specialised partially through the concepts below (for example
// `template <class E> requires JsonEnum<E> && IsFlags<E> struct JsonTraits<E>`, which is more
// specialised than the plain enumeration one).
template <class T>
struct JsonTraits;

template <class T>
concept JsonEnum = std::is_enum_v<T>;
template <class T>
concept JsonInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// Reads through the first converter of the settings that takes T, else JsonTraits<T>.
template <class T>
void ReadValue(const JsonValue& json, T& value, JsonReadContext& ctx) {
    if (const JsonConverter* c = ctx.Settings().FindConverter(TypeOf<T>()); c && c->CanRead())
        c->ReadJson(json, &value, TypeOf<T>(), ctx);
    else
        JsonTraits<T>::Read(json, value, ctx);
}

template <class T>
void WriteValue(const T& value, JsonWriter& writer) {
    if (const JsonConverter* c = writer.Settings().FindConverter(TypeOf<T>()); c && c->CanWrite())
        c->WriteJson(writer, &value, TypeOf<T>());
    else
        JsonTraits<T>::Write(value, writer);
}

// Field by field through JsonTraits (converters play no part in comparing).
template <class T>
bool ValuesEqual(const T& a, const T& b) {
    return JsonTraits<T>::Equal(a, b);
}

// Reads `json`, the member `name` of the object `container`, into `value` under the error model:
// false when the value failed and the error handler skipped it (`value` keeps what it had).
template <class T>
bool ReadMember(const JsonValue& container, std::string_view name, const JsonValue& json, T& value, JsonReadContext& ctx) {
    const size_t depth = ctx.PathDepth();
    ctx.PushName(name);
    try {
        ReadValue(json, value, ctx);
    } catch (...) {
        ctx.TruncatePath(depth + 1);
        ctx.HandleCurrentError(&container);
        ctx.TruncatePath(depth);
        return false;
    }
    ctx.TruncatePath(depth);
    return true;
}

// The same for element `index` of the array `container`.
template <class T>
bool ReadElement(const JsonValue& container, size_t index, const JsonValue& json, T& value, JsonReadContext& ctx) {
    const size_t depth = ctx.PathDepth();
    ctx.PushIndex(index);
    try {
        ReadValue(json, value, ctx);
    } catch (...) {
        ctx.TruncatePath(depth + 1);
        ctx.HandleCurrentError(&container);
        ctx.TruncatePath(depth);
        return false;
    }
    ctx.TruncatePath(depth);
    return true;
}

// The whole document into `value`.
template <class T>
bool ReadRoot(const JsonValue& json, T& value, JsonReadContext& ctx) {
    try {
        ReadValue(json, value, ctx);
    } catch (...) {
        ctx.TruncatePath(0);
        ctx.HandleCurrentError(&json);
        return false;
    }
    return true;
}

}  // namespace engine::json
