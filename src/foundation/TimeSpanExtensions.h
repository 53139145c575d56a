#pragma once

#include "engine/core/TimeSpan.h"

#include <string>
#include <string_view>

namespace plyfold {

class TimeSpanExtensions {
public:
    // The constant text of a positive span ("[d.]hh:mm:ss[.fffffff]"); the empty text for zero or a
    // negative span. The two format texts are accepted for the callers' sake and not used.
    static std::string ToShortString(engine::TimeSpan span, std::string_view dayFormat,
                                     std::string_view timeFormat);
};

}  // namespace plyfold
