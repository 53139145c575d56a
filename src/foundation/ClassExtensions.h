#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Reflection.h"

namespace plyfold {

// Small stateless helpers on texts, 32-bit flag sets, boxed values and members reached by name.
//
// Texts are UTF-8; comparisons are ordinal (byte by byte, which for UTF-8 is code point by code
// point). Where an operation counts characters it counts code points, so that a rotation never
// cuts a character in two.
class ClassExtensions {
public:
    // --- Texts --------------------------------------------------------------------------------

    static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
    static bool IsNullOrEmpty(const std::string& text) { return text.empty(); }
    static bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

    // Drops every white-space character, the Unicode spaces and line breaks included.
    static std::string RemoveWhitespace(std::string_view text);
    // The text rotated left by `count` characters. A count below 0 or beyond the length throws
    // std::out_of_range.
    static std::string Shift(std::string_view text, int count);
    // The part before the first separator, or the whole text when there is none.
    static std::string GetFirst(std::string_view text, char separator);
    // The part after the last separator, or the whole text when there is none.
    static std::string GetLast(std::string_view text, char separator);
    // The first character upper-cased (Latin, Greek and Cyrillic letters; the game's culture is the
    // invariant one, so this does not depend on the device's language), the rest unchanged.
    static std::string FirstCharToUpper(std::string_view text);
    // True when either text is a prefix (suffix) of the other.
    static bool CustomStartsWith(std::string_view a, std::string_view b);
    static bool CustomEndsWith(std::string_view a, std::string_view b);

    // --- Numbers and vectors from texts (invariant culture) ------------------------------------
    // A part that is empty or not a number throws engine::FormatException; surplus parts are
    // ignored.

    // Every part between separators, read as a double and narrowed to float.
    static std::vector<float> ToFloatArray(std::string_view text, char separator);
    // (0, 0) / (0, 0, 0) when the text has fewer parts than the vector has components.
    static glm::ivec2 ToVector2Int(std::string_view text, char separator);
    static glm::vec2 ToVector2(std::string_view text, char separator);
    static glm::vec3 ToVector3(std::string_view text, char separator);

    // --- 32 flags in an int; the bit index is taken modulo 32 (33 means bit 1) -------------------

    static bool GetBool(int32_t num, int idx) { return (static_cast<uint32_t>(num) & Bit(idx)) != 0; }
    static int32_t SetTrue(int32_t num, int idx) { return static_cast<int32_t>(static_cast<uint32_t>(num) | Bit(idx)); }
    static int32_t SetFalse(int32_t num, int idx) { return static_cast<int32_t>(static_cast<uint32_t>(num) & ~Bit(idx)); }
    static int32_t SetBool(int32_t num, int idx, bool b) { return b ? SetTrue(num, idx) : SetFalse(num, idx); }
    static int32_t FlipBool(int32_t num, int idx) { return static_cast<int32_t>(static_cast<uint32_t>(num) ^ Bit(idx)); }

    // --- Exact type tests on boxed values (an empty any gives false) ----------------------------

    // 16- and 32-bit integers, signed or not.
    static bool IsInt(const std::any& value);
    // 64-bit integers, signed or not.
    static bool IsLong(const std::any& value);
    // float, double and long double (the nearest C++ has to a decimal type).
    static bool IsDecimal(const std::any& value);
    // Every integer of 8 to 64 bits and every floating-point type (plain char is a character).
    static bool IsNumber(const std::any& value);
    static bool IsBool(const std::any& value) { return value.type() == typeid(bool); }

    // True when the object is a T or derives from it; a missing object gives false.
    template <class T, class U>
    static bool IsType(const U* object) {
        if (object == nullptr) return false;
        if constexpr (std::is_base_of_v<T, U>) {
            return true;
        } else if constexpr (std::is_polymorphic_v<U> && std::is_class_v<T>) {
            return dynamic_cast<const T*>(object) != nullptr;
        } else {
            return false;
        }
    }
    // A boxed value holds exactly a T.
    template <class T>
    static bool IsType(const std::any& value) {
        return value.has_value() && value.type() == typeid(T);
    }

    // --- Members by name (engine::Reflection; only registered members are found) --------------

    // Without `inherited` only the object's own class is searched; with it, that class and then
    // each base class in turn. None when no searched class has the field.
    static std::any GetFieldValue(engine::Reflection::ObjectRef object, std::string_view name, bool inherited);
    // The same search; the value goes into the first field found, nothing happens when none is.
    // A value of another type than the field's throws engine::ArgumentException.
    static void SetFieldValue(engine::Reflection::ObjectRef object, std::string_view name, const std::any& value,
                              bool inherited);
    // Calls the operation of that name with the arguments and drops its result; nothing happens
    // when the object has no such operation. Arguments of the wrong number or type throw
    // engine::ArgumentException.
    static void CallMethod(engine::Reflection::ObjectRef object, std::string_view name, std::vector<std::any> args = {});

    template <class T>
    static std::any GetFieldValue(const T& object, std::string_view name, bool inherited) {
        return GetFieldValue(engine::Reflection::Ref(object), name, inherited);
    }
    template <class T>
    static void SetFieldValue(T& object, std::string_view name, const std::any& value, bool inherited) {
        SetFieldValue(engine::Reflection::Ref(object), name, value, inherited);
    }
    template <class T>
    static void CallMethod(T& object, std::string_view name, std::vector<std::any> args = {}) {
        CallMethod(engine::Reflection::Ref(object), name, std::move(args));
    }

    // The attribute of type A on the first member of that name of the object's class (or of a base
    // class when the class itself has no such member); none when the member carries no A or no
    // class has the member.
    template <class A, class T>
    static const A* GetAttribute(const T& object, std::string_view memberName) {
        return engine::Reflection::FindAttribute<A>(engine::Reflection::Ref(object).type, memberName);
    }

private:
    static uint32_t Bit(int idx) { return 1u << (static_cast<uint32_t>(idx) & 31u); }
};

}  // namespace plyfold
