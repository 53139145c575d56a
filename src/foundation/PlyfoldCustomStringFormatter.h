#pragma once

#include "engine/text/ICustomFormatter.h"

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace plyfold {

// The format provider of localised texts that show research values. Inside a format item:
// - "1MINUS:" (removed from the format) shows 1 - value;
// - "TRUNP" followed by n shows the value as a percentage truncated (not rounded) to at most n
//   decimals, without trailing zeros ("#." n×"#" "%"); with n = 0 it is the standard percent "P".
// The two combine: "1MINUS:TRUNP1" shows 1 - value truncated to one decimal of a percent.
class PlyfoldCustomStringFormatter : public engine::ICustomFormatter {
public:
    // The one shared instance, made on first use.
    static const PlyfoldCustomStringFormatter& Default();

    // The formatter itself when asked for the custom-formatter interface, else null.
    const engine::ICustomFormatter* GetFormat(const std::type_info& type) const;

    // One format item: the empty text for a missing value, the value's own text without a format.
    // Formatting errors (a "TRUNP" without a decimal count, a value that is not a number when an
    // extension needs one) throw engine::FormatException.
    std::optional<std::string> Format(std::string_view fmt, const engine::FormatArg& arg) const override;
};

}  // namespace plyfold
