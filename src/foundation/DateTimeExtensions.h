#pragma once

#include "engine/core/DateTime.h"

namespace plyfold {

// Seconds since the Unix epoch (1970-01-01 00:00:00 UTC), the form device time and saved times use.
class DateTimeExtensions {
public:
    // (time - epoch) in seconds from the two tick counts, whatever the time's kind.
    static double ToSecondsSinceEpoch(const engine::DateTime& time);
    // The epoch plus the seconds as a UTC time, rounded to the nearest millisecond (halves away
    // from zero). Beyond the date range (or NaN) throws engine::ArgumentOutOfRangeException.
    static engine::DateTime ToDateTime(double secondsSinceEpoch);
};

}  // namespace plyfold
