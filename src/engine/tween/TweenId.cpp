/*
 * Gives an id as log text by trying each kind of value in turn; an empty id matches none and
 * yields an empty string.
 */
#include "engine/tween/TweenId.h"

#include <cstdio>

namespace engine {

std::string TweenId::ToString() const {
    if (auto* n = std::get_if<int64_t>(&value_)) return std::to_string(*n);
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    if (auto* p = std::get_if<const void*>(&value_)) {
        char text[32];
        std::snprintf(text, sizeof text, "object@%p", *p);
        return text;
    }
    return {};
}

}  // namespace engine
