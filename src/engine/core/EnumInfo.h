#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Member names of enumerations, which C++ does not keep. An enumeration is described once, next to
// its definition and at global scope:
//
//     enum class VirtualItemType { Currency = 0, Gacha = 1, ... };
//     ENGINE_DESCRIBE_ENUM(plyfold::VirtualItemType, Currency, Gacha, ...)
//
// The JSON layer, the analytics values and the saved texts of enumerations all go through it.
template <class E>
struct EnumTraits {
    static constexpr bool described = false;
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && EnumTraits<E>::described;

namespace detail {
// Splits the stringised member list "A, B, C" into its names; computed once per enumeration.
std::vector<std::string_view> SplitEnumNames(std::string_view text);
}  // namespace detail

class Enum {
public:
    template <DescribedEnum E>
    static std::span<const E> Values() {
        return EnumTraits<E>::Values();
    }

    template <DescribedEnum E>
    static const std::vector<std::string_view>& Names() {
        static const std::vector<std::string_view> names = detail::SplitEnumNames(EnumTraits<E>::NamesText());
        return names;
    }

    // The member's name; a value that is no member gives its number as text, as .NET does.
    template <DescribedEnum E>
    static std::string GetName(E value) {
        auto values = Values<E>();
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i] == value) return std::string(Names<E>()[i]);
        return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
    }

    // Exact, case-sensitive member lookup by name.
    template <DescribedEnum E>
    static std::optional<E> TryParse(std::string_view name) {
        auto values = Values<E>();
        const auto& names = Names<E>();
        for (size_t i = 0; i < values.size(); ++i)
            if (names[i] == name) return values[i];
        return std::nullopt;
    }

    // The enumeration's own name without its namespace ("VirtualItemType"), for texts such as
    // localisation keys that combine it with a member name.
    template <DescribedEnum E>
    static std::string_view TypeName() {
        std::string_view text = EnumTraits<E>::TypeNameText();
        size_t colon = text.rfind("::");
        if (colon != std::string_view::npos) text.remove_prefix(colon + 2);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        return text;
    }

    template <DescribedEnum E>
    static bool IsDefined(E value) {
        for (E v : Values<E>())
            if (v == value) return true;
        return false;
    }

    template <class E>
    static auto ToUnderlying(E value) {
        return static_cast<std::underlying_type_t<E>>(value);
    }
};

}  // namespace engine

#define ENGINE_DESCRIBE_ENUM(E, ...)                                       \
    template <>                                                           \
    struct engine::EnumTraits<E> {                                        \
        static constexpr bool described = true;                          \
        static std::span<const E> Values() {                              \
            using enum E;                                                 \
            static constexpr E values[] = {__VA_ARGS__};                  \
            return values;                                                \
        }                                                                 \
        static constexpr std::string_view NamesText() { return #__VA_ARGS__; } \
        static constexpr std::string_view TypeNameText() { return #E; }   \
    };
