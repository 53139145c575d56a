#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/core/OrderedMap.h"
#include "engine/json/JsonNumber.h"
#include "engine/json/JsonScalarTraits.h"
#include "engine/json/JsonTraits.h"

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::json {

// Reading a container replaces its content with what the JSON holds; an element or entry that
// fails and is skipped by the error handler is left out. JSON null gives an empty container.

// How dictionary keys become member names and back: strings as they stand, integers as
// decimal text, enumerations as a described member's name (else the number). Specialise
// with ToKey and FromKey for other key types; FromKey reports a bad name by throwing.
template <class K>
struct JsonKeyTraits;

template <>
struct JsonKeyTraits<std::string> {
    static std::string ToKey(const std::string& key) { return key; }
    static void FromKey(std::string_view name, std::string& key, JsonReadContext&) { key.assign(name); }
};

template <JsonInteger K>
struct JsonKeyTraits<K> {
    static std::string ToKey(K key) {
        char buf[24];
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, key).ptr);
    }
    static void FromKey(std::string_view name, K& key, JsonReadContext& ctx) {
        JsonTraits<K>::Read(JsonValue::String(name), key, ctx);
    }
};

template <JsonEnum K>
struct JsonKeyTraits<K> {
    static std::string ToKey(K key) {
        if constexpr (DescribedEnum<K>)
            return Enum::GetName(key);
        else
            return JsonKeyTraits<std::underlying_type_t<K>>::ToKey(static_cast<std::underlying_type_t<K>>(key));
    }
    static void FromKey(std::string_view name, K& key, JsonReadContext&) {
        detail::ReadEnum(JsonNumber::IsInteger(name) ? JsonValue::Number(name) : JsonValue::String(name), &key, TypeOf<K>());
    }
};

namespace detail {

// Reads the key of one member under the error model, as ReadMember does for values.
template <class K>
bool ReadKey(const JsonValue& container, std::string_view name, K& key, JsonReadContext& ctx) {
    const size_t depth = ctx.PathDepth();
    ctx.PushName(name);
    try {
        JsonKeyTraits<K>::FromKey(name, key, ctx);
    } catch (...) {
        ctx.TruncatePath(depth + 1);
        ctx.HandleCurrentError(&container);
        ctx.TruncatePath(depth);
        return false;
    }
    ctx.TruncatePath(depth);
    return true;
}

template <class Map>
void WriteMap(const Map& map, JsonWriter& writer) {
    using K = std::remove_cv_t<typename Map::value_type::first_type>;
    writer.StartObject();
    for (const auto& [key, value] : map) {
        writer.Key(JsonKeyTraits<K>::ToKey(key));
        WriteValue(value, writer);
    }
    writer.EndObject();
}

// Entries in document order; a repeated key keeps the last value.
template <class K, class V, class Put>
void ReadMap(const JsonValue& json, JsonReadContext& ctx, Put put) {
    for (const JsonMember& m : json.Members()) {
        K key{};
        if (!ReadKey(json, m.Name(), key, ctx)) continue;
        V value{};
        if (ReadMember(json, m.Name(), m.value, value, ctx)) put(std::move(key), std::move(value));
    }
}

}  // namespace detail

// A JSON array.
template <class T, class A>
struct JsonTraits<std::vector<T, A>> {
    static void Write(const std::vector<T, A>& value, JsonWriter& writer) {
        writer.StartArray();
        for (const T& e : value) WriteValue(e, writer);
        writer.EndArray();
    }
    static void Read(const JsonValue& json, std::vector<T, A>& value, JsonReadContext& ctx) {
        if (!json.IsArray() && !json.IsNull()) JsonReadContext::FailConversion(json, TypeName<std::vector<T, A>>());
        value.clear();
        auto elements = json.Elements();
        value.reserve(elements.size());
        for (size_t i = 0; i < elements.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                if (ReadElement(json, i, elements[i], b, ctx)) value.push_back(b);
            } else {
                value.emplace_back();
                if (!ReadElement(json, i, elements[i], value.back(), ctx)) value.pop_back();
            }
        }
    }
    static bool Equal(const std::vector<T, A>& a, const std::vector<T, A>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!ValuesEqual<T>(a[i], b[i])) return false;
        return true;
    }
};

// The value, or JSON null for none. An engaged value is filled in place.
template <class T>
struct JsonTraits<std::optional<T>> {
    static void Write(const std::optional<T>& value, JsonWriter& writer) {
        if (value)
            WriteValue(*value, writer);
        else
            writer.Null();
    }
    static void Read(const JsonValue& json, std::optional<T>& value, JsonReadContext& ctx) {
        if (json.IsNull()) {
            value.reset();
        } else if (value) {
            ReadValue(json, *value, ctx);
        } else {
            T fresh{};
            ReadValue(json, fresh, ctx);
            value = std::move(fresh);
        }
    }
    static bool Equal(const std::optional<T>& a, const std::optional<T>& b) {
        if (a.has_value() != b.has_value()) return false;
        return !a || ValuesEqual<T>(*a, *b);
    }
};

// A JSON object, entries in insertion order; Equal compares in that order too.
template <class K, class V, class H, class E>
struct JsonTraits<OrderedMap<K, V, H, E>> {
    using Map = OrderedMap<K, V, H, E>;
    static void Write(const Map& value, JsonWriter& writer) { detail::WriteMap(value, writer); }
    static void Read(const JsonValue& json, Map& value, JsonReadContext& ctx) {
        if (!json.IsObject() && !json.IsNull()) JsonReadContext::FailConversion(json, TypeName<Map>());
        value.clear();
        value.reserve(json.Size());
        // One lookup per entry: a new key is added at the end, a repeated one replaced in place.
        detail::ReadMap<K, V>(json, ctx, [&](K&& key, V&& v) { value[key] = std::move(v); });
    }
    static bool Equal(const Map& a, const Map& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            const auto& x = a.at_index(i);
            const auto& y = b.at_index(i);
            if (!(x.first == y.first) || !ValuesEqual<V>(x.second, y.second)) return false;
        }
        return true;
    }
};

// A JSON object, entries in key order.
template <class K, class V, class C, class A>
struct JsonTraits<std::map<K, V, C, A>> {
    using Map = std::map<K, V, C, A>;
    static void Write(const Map& value, JsonWriter& writer) { detail::WriteMap(value, writer); }
    static void Read(const JsonValue& json, Map& value, JsonReadContext& ctx) {
        if (!json.IsObject() && !json.IsNull()) JsonReadContext::FailConversion(json, TypeName<Map>());
        value.clear();
        detail::ReadMap<K, V>(json, ctx, [&](K&& key, V&& v) { value.insert_or_assign(std::move(key), std::move(v)); });
    }
    static bool Equal(const Map& a, const Map& b) {
        if (a.size() != b.size()) return false;
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
            if (!(x->first == y->first) || !ValuesEqual<V>(x->second, y->second)) return false;
        return true;
    }
};

}  // namespace engine::json
