#pragma once

#include "engine/core/BigInteger.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/OrderedMap.h"
#include "engine/json/Json.h"
#include "foundation/ISerializableDictionary.h"
#include "foundation/IUpdateSerializationPresentation.h"
#include "foundation/InvariantNumber.h"

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace plyfold {

namespace detail {

// The default text of a key or value as the dictionary prints it; none prints as empty text.
template <class T>
std::string SerializableElementText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_floating_point_v<T>) {
        return InvariantNumber::ToText(value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (engine::DescribedEnum<T>) {
        return engine::Enum::GetName(value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<T>>(value)));
    } else if constexpr (std::is_same_v<T, engine::BigInteger>) {
        return value.ToString();
    } else if constexpr (std::is_pointer_v<T>) {
        return value ? SerializableElementText(*value) : std::string();
    } else if constexpr (requires { value.get(); *value; }) {  // shared and unique pointers
        return value ? SerializableElementText(*value) : std::string();
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return std::string();
    }
}

template <class T>
bool SerializableIsNone(const T& value) {
    if constexpr (std::is_pointer_v<T>) {
        return value == nullptr;
    } else if constexpr (requires { value.get(); *value; }) {
        return !value;
    } else {
        return false;
    }
}

}  // namespace detail

// A dictionary that content files can hold: the engine's content storage keeps no maps, so the
// stored form is two parallel lists, `keys` and `values` (element i of one belongs to element i of
// the other). The live content is the map itself, which enumerates in insertion order. Before the
// engine stores the object it calls OnBeforeSerialize (lists from the map); after it has filled the
// lists it calls OnAfterDeserialize (map from the lists, repairing what authors got wrong). In
// between the lists are stale: read the dictionary through the map operations only.
//
// Written as JSON through the game's settings, the dictionary is a plain object of its entries;
// a JSON reader that fills the map directly calls UpdateSerializationPresentation afterwards.
template <class K, class V>
class SerializableDictionary : public engine::OrderedMap<K, V>,
                               public IUpdateSerializationPresentation,
                               public ISerializableDictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using Map = engine::OrderedMap<K, V>;

    // The stored form.
    std::vector<K> keys;
    std::vector<V> values;

    SerializableDictionary() = default;
    SerializableDictionary(std::initializer_list<typename Map::value_type> init) : Map(init) {}
    SerializableDictionary(const SerializableDictionary&) = default;
    SerializableDictionary(SerializableDictionary&&) noexcept = default;
    SerializableDictionary& operator=(const SerializableDictionary&) = default;
    SerializableDictionary& operator=(SerializableDictionary&&) noexcept = default;
    ~SerializableDictionary() override = default;

    // Lists from the map: every entry in enumeration order, then the keys found duplicated at the
    // last load (without values), so that the stored key list still shows the author what was
    // dropped.
    virtual void OnBeforeSerialize() {
        if (isSerializing_) return;
        isSerializing_ = true;
        keys.clear();
        values.clear();
        for (const auto& [key, value] : static_cast<const Map&>(*this)) {
            keys.push_back(key);
            values.push_back(value);
        }
        keys.insert(keys.end(), tempKeys_.begin(), tempKeys_.end());
        isSerializing_ = false;
    }

    // Map from the lists. Value i always belongs to key i: a none key is skipped, a repeated key
    // is remembered and its value ignored, missing values are padded with defaults and surplus
    // values are cut.
    virtual void OnAfterDeserialize() {
        Map::clear();
        tempKeys_.clear();
        for (size_t i = 0; i < keys.size(); ++i) {
            if (detail::SerializableIsNone(keys[i])) continue;
            if (Map::contains(keys[i])) {
                tempKeys_.push_back(keys[i]);
                continue;
            }
            if (values.size() <= i) values.resize(i + 1);
            Map::Add(keys[i], values[i]);
        }
        if (values.size() > keys.size()) values.resize(keys.size());
    }

    // After a reader filled the map directly: rebuild the lists when they hold fewer keys than the
    // map (the lists of a freshly read dictionary are empty).
    void UpdateSerializationPresentation() override {
        if (keys.size() >= Map::size()) return;
        std::vector<K> newKeys;
        std::vector<V> newValues;
        newKeys.reserve(Map::size());
        newValues.reserve(Map::size());
        for (const auto& [key, value] : static_cast<const Map&>(*this)) {
            newKeys.push_back(key);
            newValues.push_back(value);
        }
        keys = std::move(newKeys);
        values = std::move(newValues);
    }

    // "key:value" per entry joined by "," in enumeration order ("1:2,3:4").
    virtual std::string ToString() const {
        std::string text;
        bool first = true;
        for (const auto& [key, value] : static_cast<const Map&>(*this)) {
            if (!first) text += ',';
            first = false;
            text += detail::SerializableElementText(key);
            text += ':';
            text += detail::SerializableElementText(value);
        }
        return text;
    }

    void ReadEntries(const engine::json::JsonValue& json, engine::json::JsonReadContext& ctx) override {
        Map::clear();
        keys.clear();
        values.clear();
        tempKeys_.clear();
        if constexpr (kJsonReadable) {
            Map::reserve(json.Size());
            engine::json::detail::ReadMap<K, V>(json, ctx, [&](K&& key, V&& v) { Map::Set(key, std::move(v)); });
        } else if (json.Size() > 0) {
            engine::json::JsonReadContext::Fail("This dictionary's keys or values have no JSON form.");
        }
    }

    // Keys found duplicated at the last load.
    const std::vector<K>& tempKeys() const { return tempKeys_; }

protected:
    std::vector<K>& mutableTempKeys() { return tempKeys_; }

private:
    // Dictionaries of content objects (materials, scene objects) live in content only; JSON reaches
    // them only when both kinds of element have a JSON form.
    static constexpr bool kJsonReadable =
        requires { &engine::json::JsonKeyTraits<K>::FromKey; } && requires { &engine::json::JsonTraits<V>::Read; };

    bool isSerializing_ = false;
    std::vector<K> tempKeys_;
};

}  // namespace plyfold

namespace engine::json {

// Every serialisable dictionary can be seen as its two interfaces by the JSON converters.
template <class T>
    requires std::derived_from<T, plyfold::ISerializableDictionary>
struct JsonViews<T> {
    using type = JsonViewList<plyfold::ISerializableDictionary, plyfold::IUpdateSerializationPresentation>;
};

// A plain JSON object of the entries, in enumeration order. Reading makes the dictionary as new
// and adds the stored entries (the stored lists are rebuilt only by the dictionary converter or
// the next OnBeforeSerialize); JSON null leaves it empty.
template <class T>
    requires std::derived_from<T, plyfold::ISerializableDictionary>
struct JsonTraits<T> {
    using Map = typename T::Map;
    using V = typename T::mapped_type;
    static void Write(const T& value, JsonWriter& writer) { detail::WriteMap(static_cast<const Map&>(value), writer); }
    static void Read(const JsonValue& json, T& value, JsonReadContext& ctx) {
        if (!json.IsObject() && !json.IsNull()) JsonReadContext::FailConversion(json, TypeName<T>());
        value.ReadEntries(json, ctx);
    }
    static bool Equal(const T& a, const T& b) { return JsonTraits<Map>::Equal(a, b); }
};

}  // namespace engine::json
