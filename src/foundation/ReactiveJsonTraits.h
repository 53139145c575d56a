#pragma once

#include "engine/json/Json.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveDictionary.h"
#include "engine/rx/ReactiveProperty.h"
#include "foundation/IGenericReactiveProperty.h"
#include "foundation/PlyfoldReactiveProperty.h"

#include <utility>

// How the reactive values and containers of the save record read and write as JSON. Include this
// header (not only the reactive headers) wherever such a value is serialised: it also tells the
// JSON layer what the game's own reactive value can be seen as, which its converters rely on.

namespace plyfold {
// Marks the game's own reactive value for the JSON converters (a tag, never instantiated).
struct PlyfoldReactivePropertyJsonTag {};
}  // namespace plyfold

namespace engine::json {

template <class T>
struct JsonViews<plyfold::PlyfoldReactiveProperty<T>> {
    using type = JsonViewList<plyfold::IGenericReactiveProperty, plyfold::PlyfoldReactivePropertyJsonTag>;
};

namespace detail {

// {"Value": v}: the form of a reactive value read and written without a converter. JSON null
// resets it to a default value; a missing "Value" keeps the current one.
template <class P, class T>
struct ReactiveValueTraits {
    static void Write(const P& value, JsonWriter& writer) {
        writer.StartObject();
        writer.Key("Value");
        WriteValue(value.Value(), writer);
        writer.EndObject();
    }
    static void Read(const JsonValue& json, P& value, JsonReadContext& ctx) {
        if (json.IsNull()) {
            value.SetValue(T{});
            return;
        }
        if (!json.IsObject()) JsonReadContext::FailConversion(json, TypeName<P>(), "A JSON object was expected.");
        const JsonValue* stored = json.Find("Value");
        if (!stored) return;
        T read = value.Value();
        if (ReadMember(json, "Value", *stored, read, ctx)) value.SetValue(std::move(read));
    }
    static bool Equal(const P& a, const P& b) { return ValuesEqual<T>(a.Value(), b.Value()); }
};

}  // namespace detail

template <class T>
struct JsonTraits<rx::ReactiveProperty<T>> : detail::ReactiveValueTraits<rx::ReactiveProperty<T>, T> {};

template <class T>
struct JsonTraits<plyfold::PlyfoldReactiveProperty<T>> : detail::ReactiveValueTraits<plyfold::PlyfoldReactiveProperty<T>, T> {};

// A JSON object of the entries in insertion order. Reading replaces the content (the removal is
// told as a reset), then adds the stored entries in document order; a repeated key keeps its
// last value.
template <class K, class V>
struct JsonTraits<rx::ReactiveDictionary<K, V>> {
    using Dict = rx::ReactiveDictionary<K, V>;
    static void Write(const Dict& value, JsonWriter& writer) { detail::WriteMap(value, writer); }
    static void Read(const JsonValue& json, Dict& value, JsonReadContext& ctx) {
        if (!json.IsObject() && !json.IsNull()) JsonReadContext::FailConversion(json, TypeName<Dict>());
        if (value.Count() > 0) value.Clear();
        detail::ReadMap<K, V>(json, ctx, [&](K&& key, V&& v) { value.Set(key, std::move(v)); });
    }
    static bool Equal(const Dict& a, const Dict& b) {
        if (a.Count() != b.Count()) return false;
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
            if (!(x->first == y->first) || !ValuesEqual<V>(x->second, y->second)) return false;
        return true;
    }
};

// A JSON array. Reading replaces the content, then adds the stored items in order.
template <class T>
struct JsonTraits<rx::ReactiveCollection<T>> {
    using List = rx::ReactiveCollection<T>;
    static void Write(const List& value, JsonWriter& writer) {
        writer.StartArray();
        for (const T& e : value) WriteValue(e, writer);
        writer.EndArray();
    }
    static void Read(const JsonValue& json, List& value, JsonReadContext& ctx) {
        if (!json.IsArray() && !json.IsNull()) JsonReadContext::FailConversion(json, TypeName<List>());
        if (value.Count() > 0) value.Clear();
        auto elements = json.Elements();
        for (size_t i = 0; i < elements.size(); ++i) {
            T item{};
            if (ReadElement(json, i, elements[i], item, ctx)) value.Add(std::move(item));
        }
    }
    static bool Equal(const List& a, const List& b) {
        if (a.Count() != b.Count()) return false;
        for (size_t i = 0; i < a.Count(); ++i)
            if (!ValuesEqual<T>(a[i], b[i])) return false;
        return true;
    }
};

}  // namespace engine::json
