#pragma once

#include "engine/core/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Date-time texts with the invariant culture. Standard formats (one letter): "d" MM/dd/yyyy,
// "D" dddd, dd MMMM yyyy, "f"/"F" long date with short/long time, "g"/"G" short date with
// short/long time ("G" is the default), "m" MMMM dd, "o" round trip
// (yyyy-MM-ddTHH:mm:ss.fffffff plus "Z" or the offset by kind), "r" RFC 1123, "s" sortable,
// "t" HH:mm, "T" HH:mm:ss, "u" universal sortable, "U" long date and time in universal time,
// "y" yyyy MMMM. Anything longer is a custom pattern: d dd ddd dddd, M MM MMM MMMM, y yy yyy
// yyyy, h hh (12-hour clock), H HH, m mm, s ss, f..fffffff, F..FFFFFFF, t tt, z zz zzz, K, g,
// ":" and "/", quoted literals, "\" escapes and "%" for a one-letter custom pattern.
class DateTimeFormat {
public:
    // A bad format throws FormatException.
    static std::string Format(const DateTime& value, std::string_view format);
    // See DateTime::TryParse.
    static std::optional<DateTime> TryParse(std::string_view text);
};

}  // namespace engine
