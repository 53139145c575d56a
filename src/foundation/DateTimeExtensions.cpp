/*
 * Converts between date-times and fractional seconds, measuring from the same UnixEpoch value in
 * both directions.
 */
#include "foundation/DateTimeExtensions.h"

namespace plyfold {

double DateTimeExtensions::ToSecondsSinceEpoch(const engine::DateTime& time) {
    return (time - engine::DateTime::UnixEpoch).TotalSeconds();
}

engine::DateTime DateTimeExtensions::ToDateTime(double secondsSinceEpoch) {
    return engine::DateTime::UnixEpoch.AddSeconds(secondsSinceEpoch);
}

}  // namespace plyfold
