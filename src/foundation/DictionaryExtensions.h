#pragma once

#include <any>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/EnumInfo.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "foundation/EnumExtensions.h"

namespace plyfold {

// Lookups with a default, get-or-create and counters on any map type (std::map,
// std::unordered_map, engine::OrderedMap). A map of std::any values is the untyped table: Get
// gives an empty any for a missing key.
class DictionaryExtensions {
public:
    template <class Map>
    using MappedOf = std::remove_cvref_t<decltype(std::ranges::begin(std::declval<Map&>())->second)>;

    // The value under the key, else defaultValue; a null pointer key also gives defaultValue.
    template <class Map, class K>
    static MappedOf<Map> Get(const Map& self, const K& key, MappedOf<Map> defaultValue = {}) {
        if (IsNullKey(key)) return defaultValue;
        const auto* stored = Find(self, key);
        return stored == nullptr ? defaultValue : *stored;
    }

    // The value under the key; when absent, a default-constructed value is stored and returned.
    template <class Map, class K>
    static MappedOf<Map>& AddOrGet(Map& self, const K& key) {
        if (auto* stored = Find(self, key)) return *stored;
        return self[key];
    }

    // Stores stored + increment, or increment when the key is absent (integers or
    // engine::BigInteger). A sum that cannot be stored (an integer sum out of range, a map that
    // refuses the write) leaves the value as it was and logs "CastExeception: " and the reason.
    template <class Map, class K, class I>
    static void Increment(Map& self, const K& key, const I& increment) {
        try {
            auto* stored = Find(self, key);
            if (stored == nullptr) {
                self[key] = increment;
                return;
            }
            using V = MappedOf<Map>;
            if constexpr (std::is_integral_v<V>) {
                V sum;
                if (__builtin_add_overflow(*stored, increment, &sum))
                    throw engine::OverflowException("Arithmetic operation resulted in an overflow.");
                *stored = sum;
            } else {
                *stored = *stored + increment;
            }
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("CastExeception: ") + e.what());
        }
    }

    // The value under the key converted to T, for the loosely typed parameters of configuration
    // records: the default of T when the key is absent; the value itself when it already is a T;
    // for an enumeration T, the member named by the stored text (any case) or of the stored
    // number; otherwise the conversion between the basic types (booleans, integers and floating
    // point of any width, texts; numbers read and written in the invariant culture, floating point
    // rounded half to even into integers, out-of-range values refused). A failed conversion logs
    // "CastExeception: " + message + "Stacktrace: " + stack text and gives the default of T.
    template <class T, class Map>
    static T GetCastValue(const Map& self, std::string_view key) {
        const std::any* stored = Find(self, std::string(key));
        if (stored == nullptr) return T{};
        try {
            if (const T* exact = std::any_cast<T>(stored)) return *exact;
            return Convert<T>(*stored);
        } catch (...) {
            engine::ExceptionText failure = engine::DescribeException(std::current_exception());
            engine::Log::Error("CastExeception: " + failure.message + "Stacktrace: " + failure.stackTrace);
            return T{};
        }
    }

private:
    template <class K>
    static bool IsNullKey(const K& key) {
        if constexpr (std::is_pointer_v<K>) {
            return key == nullptr;
        } else {
            return false;
        }
    }

    template <class Map, class K>
    static auto* Find(Map& self, const K& key) {
        if constexpr (std::is_pointer_v<decltype(self.find(key))>) {
            return self.find(key);
        } else {
            auto it = self.find(key);
            return it == self.end() ? nullptr : &it->second;
        }
    }

    template <class T>
    static T Convert(const std::any& value) {
        if constexpr (engine::DescribedEnum<T>) {
            if (auto text = TextOf(value)) return EnumExtensions::ParseTo<T>(*text, true);
            return static_cast<T>(ToSigned(value, std::numeric_limits<std::underlying_type_t<T>>::min(),
                                           std::numeric_limits<std::underlying_type_t<T>>::max()));
        } else if constexpr (std::is_same_v<T, bool>) {
            return ToBool(value);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            return static_cast<T>(ToSigned(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(ToUnsigned(value, std::numeric_limits<T>::max()));
        } else if constexpr (std::is_same_v<T, float>) {
            return ToFloat(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(ToDouble(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return ToText(value);
        } else {
            throw engine::ArgumentException("Invalid cast from the stored value to the requested type.");
        }
    }

    // The stored text, or none when the value is no text.
    static std::optional<std::string> TextOf(const std::any& value);
    static bool ToBool(const std::any& value);
    static int64_t ToSigned(const std::any& value, int64_t minimum, int64_t maximum);
    static uint64_t ToUnsigned(const std::any& value, uint64_t maximum);
    static double ToDouble(const std::any& value);
    static float ToFloat(const std::any& value);
    static std::string ToText(const std::any& value);
};

}  // namespace plyfold
