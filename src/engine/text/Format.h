#pragma once

#include "engine/text/FormatArg.h"
#include "engine/text/ICustomFormatter.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Composite formatting with the invariant culture: "{index[,alignment][:format]}" items, "{{" and
// "}}" for literal braces. A positive alignment pads on the left, a negative one on the right (in
// characters, not bytes). Each argument formats by its type (NumberFormat, DateTimeFormat,
// TimeSpanFormat; texts and booleans ignore the format). Unbalanced braces, a malformed item or an
// index beyond the arguments throw FormatException, as does a format the argument's type does not
// know. With a custom formatter, every item goes to it first.
std::string FormatArgs(const ICustomFormatter* formatter, std::string_view format,
                       std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatArgs(nullptr, format, list);
}

template <class... Args>
std::string Format(const ICustomFormatter* formatter, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatArgs(formatter, format, list);
}

}  // namespace engine
