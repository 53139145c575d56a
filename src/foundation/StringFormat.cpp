#include "foundation/StringFormat.h"

#include <cmath>
#include <cstdint>

namespace plyfold {

namespace {

// Floors are taken in single precision, as the countdowns always were. NaN gives 0 and values
// beyond the 32-bit range saturate instead of being undefined.
int32_t FloorToInt(float value) {
    float f = std::floor(value);
    if (std::isnan(f)) return 0;
    if (f >= 2147483648.0f) return INT32_MAX;
    if (f < -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(f);
}

}  // namespace

std::string StringFormat::TimeFormatHourMin(float seconds) {
    return engine::Format(TimeFormatHourMinString, FloorToInt(seconds / 3600.0f),
                          FloorToInt(std::fmod(seconds, 3600.0f) / 60.0f));
}

std::string StringFormat::TimeFormatMinSec(float seconds) {
    return engine::Format(TimeFormatMinSecString, FloorToInt(seconds / 60.0f),
                          FloorToInt(std::fmod(seconds, 60.0f)));
}

std::string StringFormat::TimeFormatHourMinSec(float seconds) {
    return engine::Format(TimeFormatHourMinSecString, FloorToInt(seconds / 3600.0f),
                          FloorToInt(std::fmod(seconds, 3600.0f) / 60.0f),
                          FloorToInt(std::fmod(seconds, 60.0f)));
}

}  // namespace plyfold
