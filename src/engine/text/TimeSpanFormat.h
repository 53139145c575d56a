#pragma once

#include "engine/core/TimeSpan.h"

#include <string>
#include <string_view>

namespace engine {

// Duration texts with the invariant culture. Standard formats: "c" (also "t", "T" and the empty
// format) [-][d.]hh:mm:ss[.fffffff]; "g" [-][d:]h:mm:ss[.FFFFFFF]; "G" [-]d:hh:mm:ss.fffffff.
// Custom patterns: d..dddddddd, h hh, m mm, s ss, f..fffffff, F..FFFFFFF, quoted literals, "\"
// escapes and "%" for a one-letter pattern; every other character must be quoted or escaped.
// Custom patterns show the magnitude without a sign. A bad format throws FormatException.
class TimeSpanFormat {
public:
    static std::string Format(TimeSpan value, std::string_view format);
};

}  // namespace engine
