#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/text/Format.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace plyfold {

// Clock-style time texts, a format call that never fails and a one-line print of a dictionary.
class StringFormat {
public:
    static constexpr std::string_view TimeFormatHourMinString = "{0:00}:{1:00}";
    static constexpr std::string_view TimeFormatMinSecString = "{0:00}:{1:00}";
    static constexpr std::string_view TimeFormatHourMinSecString = "{0:00}:{1:00}:{2:00}";

    // Whole hours and minutes of a number of seconds, two digits at least: 3725 gives "01:02".
    static std::string TimeFormatHourMin(float seconds);
    // Whole minutes (not capped at 59: 4000 seconds give "66:40") and seconds.
    static std::string TimeFormatMinSec(float seconds);
    // Whole hours (not capped at 23), minutes and seconds: 3725 gives "01:02:05".
    static std::string TimeFormatHourMinSec(float seconds);

    // The composite format of the arguments, or the empty text when there is no format or
    // formatting fails for any reason (malformed format, index beyond the arguments, ...).
    template <class... Args>
    static std::string SafeFormat(std::optional<std::string_view> format, const Args&... args) {
        if (!format) return {};
        try {
            return engine::Format(*format, args...);
        } catch (...) {
            return {};
        }
    }

    // "key:value" for every entry in the dictionary's order, separated by the delimiter. A missing
    // key or value (null pointer, empty optional) prints as the empty text.
    template <class Map>
    static std::string DictionaryPrettyFormat(const Map& map, std::string_view delimiter) {
        std::string out;
        for (const auto& [key, value] : map) {
            out += ItemText(key);
            out += ':';
            out += ItemText(value);
            out += delimiter;
        }
        if (!out.empty()) out.resize(out.size() - delimiter.size());
        return out;
    }

private:
    template <class T>
    static std::string ItemText(const T& v) {
        if constexpr (std::is_pointer_v<T> && !std::is_convertible_v<T, const char*>) {
            return v ? ItemText(*v) : std::string();
        } else if constexpr (
            requires {
                v.has_value();
                *v;
            } ||
            requires {
                v.get();
                *v;
                v == nullptr;
            }) {
            return static_cast<bool>(v) ? ItemText(*v) : std::string();
        } else if constexpr (engine::DescribedEnum<T>) {
            return engine::Enum::GetName(v);
        } else if constexpr (std::is_enum_v<T>) {
            return engine::FormatArg(static_cast<std::underlying_type_t<T>>(v)).ToString();
        } else if constexpr (std::is_constructible_v<engine::FormatArg, const T&>) {
            return engine::FormatArg(v).ToString();
        } else {
            return v.ToString();
        }
    }
};

}  // namespace plyfold
