#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FormatArg;

// A format provider's hook into composite formatting: it sees every format item first (the text
// after ":" inside the braces, empty when there is none) and either formats it or answers nothing,
// which leaves the item to the default formatting. Formatting never changes the formatter.
class ICustomFormatter {
public:
    virtual ~ICustomFormatter() = default;
    virtual std::optional<std::string> Format(std::string_view formatSpec, const FormatArg& arg) const = 0;
};

}  // namespace engine
