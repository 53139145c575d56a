#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EnumInfo.h"
#include "engine/core/Exception.h"
#include "engine/core/Reflection.h"

namespace plyfold {

// Member names, attributes and parsing of the enumerations described with ENGINE_DESCRIBE_ENUM.
// Attributes are registered on members with engine::Reflection::RegisterAttribute(member, value).
class EnumExtensions {
public:
    // The member's name; none for a value that is no member.
    template <engine::DescribedEnum E>
    static std::optional<std::string> GetName(E enumValue) {
        if (!engine::Enum::IsDefined(enumValue)) return std::nullopt;
        return engine::Enum::GetName(enumValue);
    }

    // Type name (without namespace), separator, member name: "ExplorationState_Idle". A value that
    // is no member gives its number in place of the name.
    template <engine::DescribedEnum E>
    static std::string GetFullName(E myEnum, char separator = '_') {
        std::string text(engine::Enum::TypeName<E>());
        text += separator;
        text += engine::Enum::GetName(myEnum);
        return text;
    }

    template <engine::DescribedEnum E>
    static bool IsDefinedEnum(E enumValue) {
        return engine::Enum::IsDefined(enumValue);
    }

    // The attribute of type A registered on the member; none when it has none (or the value is no
    // member).
    template <class A, engine::DescribedEnum E>
    static const A* GetAttribute(E e) {
        if (!engine::Enum::IsDefined(e)) return nullptr;
        return engine::Reflection::FindAttribute<A>(typeid(E), engine::Enum::GetName(e));
    }

    // The member of that name; case-sensitive unless ignoreCase. A text that names no member
    // throws engine::ArgumentException.
    template <engine::DescribedEnum E>
    static E ParseTo(std::string_view enumValue, bool ignoreCase = false) {
        const auto values = engine::Enum::Values<E>();
        const auto& names = engine::Enum::Names<E>();
        for (size_t i = 0; i < values.size(); ++i)
            if (ignoreCase ? EqualsIgnoreCase(names[i], enumValue) : names[i] == enumValue) return values[i];
        throw engine::ArgumentException("Requested value '" + std::string(enumValue) + "' was not found.");
    }

private:
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            char x = a[i], y = b[i];
            if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
            if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
            if (x != y) return false;
        }
        return true;
    }
};

}  // namespace plyfold
