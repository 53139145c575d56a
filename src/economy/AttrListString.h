#pragma once

#include <string>
#include <utility>
#include <vector>

namespace plyfold {

// A list attribute: the target ids of the effects applied to it (the world's unlimited currencies).
// Stub: the full version adds the attribute base with its effects, dependencies and change stream.
class AttrListString {
public:
    const std::vector<std::string>& Value() const { return value_; }
    // Writes the value directly, past the effects.
    void SetValue(std::vector<std::string> value) { value_ = std::move(value); }

private:
    std::vector<std::string> value_;
};

}  // namespace plyfold
