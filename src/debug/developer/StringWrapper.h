#pragma once

#include <memory>
#include <string>
#include <utility>

namespace plyfold::devtools {

// A label the developer menu holds by reference: a command that shows a state in its label
// keeps the wrapper and rewrites value, and whoever draws the menu reads value at drawing time,
// so the item need not be registered again.
struct StringWrapper {
    std::string value;

    StringWrapper() = default;
    StringWrapper(std::string text) : value(std::move(text)) {}  // NOLINT: converts like a string
    StringWrapper(const char* text) : value(text ? text : "") {}  // NOLINT

    operator const std::string&() const { return value; }  // NOLINT
};

// Items share their label with the group that made it; a missing label reads as no text.
using SharedLabel = std::shared_ptr<StringWrapper>;

inline SharedLabel MakeLabel(std::string text) { return std::make_shared<StringWrapper>(std::move(text)); }
inline std::string LabelText(const SharedLabel& label) { return label ? label->value : std::string(); }

}  // namespace plyfold::devtools
