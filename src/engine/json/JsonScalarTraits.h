#pragma once

#include "engine/core/BigInteger.h"
#include "engine/json/JsonTraits.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace engine::json {

namespace detail {
// The non-template work of the traits below, shared by every width and enumeration.
int64_t ReadSigned(const JsonValue& json, int64_t min, int64_t max, std::string_view typeName);
uint64_t ReadUnsigned(const JsonValue& json, uint64_t max, std::string_view typeName);
bool ReadBool(const JsonValue& json);
double ReadDouble(const JsonValue& json);
float ReadFloat(const JsonValue& json);
void ReadString(const JsonValue& json, std::string& value);
void ReadEnum(const JsonValue& json, void* value, const JsonType& type);
void WriteEnum(const void* value, const JsonType& type, JsonWriter& writer);
void ReadBigInteger(const JsonValue& json, BigInteger& value, const JsonSettings& settings);
void WriteBigInteger(const BigInteger& value, JsonWriter& writer);
}  // namespace detail

// true / false; also "true" or "false" in any case, and integers (non-zero is true).
template <>
struct JsonTraits<bool> {
    static void Write(bool value, JsonWriter& writer) { writer.Bool(value); }
    static void Read(const JsonValue& json, bool& value, JsonReadContext&) { value = detail::ReadBool(json); }
    static bool Equal(bool a, bool b) { return a == b; }
};

// Integer numbers, or strings of integer text; a value beyond the type is a read error.
template <JsonInteger T>
struct JsonTraits<T> {
    static void Write(T value, JsonWriter& writer) {
        if constexpr (std::is_signed_v<T>)
            writer.Int64(value);
        else
            writer.Uint64(value);
    }
    static void Read(const JsonValue& json, T& value, JsonReadContext&) {
        if constexpr (std::is_signed_v<T>)
            value = static_cast<T>(detail::ReadSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), TypeName<T>()));
        else
            value = static_cast<T>(detail::ReadUnsigned(json, std::numeric_limits<T>::max(), TypeName<T>()));
    }
    static bool Equal(T a, T b) { return a == b; }
};

// Shortest exact text; NaN and the infinities as "NaN", "Infinity", "-Infinity", which read back,
// as do numbers in strings. Equal treats two NaNs as equal.
template <>
struct JsonTraits<double> {
    static void Write(double value, JsonWriter& writer) { writer.Double(value); }
    static void Read(const JsonValue& json, double& value, JsonReadContext&) { value = detail::ReadDouble(json); }
    static bool Equal(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
};

template <>
struct JsonTraits<float> {
    static void Write(float value, JsonWriter& writer) { writer.Float(value); }
    static void Read(const JsonValue& json, float& value, JsonReadContext&) { value = detail::ReadFloat(json); }
    static bool Equal(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
};

// Strings; a number reads as its text, true and false as "True" and "False", null as empty.
template <>
struct JsonTraits<std::string> {
    static void Write(const std::string& value, JsonWriter& writer) { writer.String(value); }
    static void Read(const JsonValue& json, std::string& value, JsonReadContext&) { detail::ReadString(json, value); }
    static bool Equal(const std::string& a, const std::string& b) { return a == b; }
};

// Written as the number; read from a number in the underlying type's range (members or not), or
// for a described enumeration from a member's name (exact, else ignoring case).
template <JsonEnum E>
struct JsonTraits<E> {
    static void Write(E value, JsonWriter& writer) { detail::WriteEnum(&value, TypeOf<E>(), writer); }
    static void Read(const JsonValue& json, E& value, JsonReadContext&) { detail::ReadEnum(json, &value, TypeOf<E>()); }
    static bool Equal(E a, E b) { return a == b; }
};

// Every digit, as a JSON number or a string (JsonSettings::bigIntegerForm); reading accepts the
// forms the settings allow: integer number text, or decimal text with an optional sign.
template <>
struct JsonTraits<BigInteger> {
    static void Write(const BigInteger& value, JsonWriter& writer) { detail::WriteBigInteger(value, writer); }
    static void Read(const JsonValue& json, BigInteger& value, JsonReadContext& ctx) {
        detail::ReadBigInteger(json, value, ctx.Settings());
    }
    static bool Equal(const BigInteger& a, const BigInteger& b) { return a == b; }
};

}  // namespace engine::json
