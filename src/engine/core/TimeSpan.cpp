#include "engine/core/TimeSpan.h"

#include "engine/core/Exception.h"
#include "engine/text/TimeSpanFormat.h"

#include <cmath>

namespace engine {

namespace {

// Every int argument combination fits int64 milliseconds; only the step to ticks can overflow.
TimeSpan FromMilliseconds64(int64_t totalMilliseconds) {
    int64_t ticks = 0;
    if (__builtin_mul_overflow(totalMilliseconds, TimeSpan::TicksPerMillisecond, &ticks))
        throw ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(ticks);
}

// Scales to whole milliseconds with halves away from zero before going to ticks.
TimeSpan Interval(double value, double millisecondsPerUnit) {
    if (std::isnan(value))
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    constexpr double kLimit = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    if (millis > kLimit || millis < -kLimit)
        throw OverflowException("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks_(FromMilliseconds64((int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * 1000).Ticks()) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(FromMilliseconds64(
                 (int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * 1000 +
                 milliseconds)
                 .Ticks()) {}

TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86'400'000.0);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3'600'000.0);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60'000.0);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1'000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1.0);
}

TimeSpan TimeSpan::Duration() const {
    if (ticks_ == INT64_MIN)
        throw OverflowException(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
            "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan o) const {
    int64_t out = 0;
    if (__builtin_add_overflow(ticks_, o.ticks_, &out))
        throw OverflowException("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(out);
}

TimeSpan TimeSpan::operator-(TimeSpan o) const {
    int64_t out = 0;
    if (__builtin_sub_overflow(ticks_, o.ticks_, &out))
        throw OverflowException("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(out);
}

TimeSpan TimeSpan::operator-() const {
    if (ticks_ == INT64_MIN)
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks_);
}

std::string TimeSpan::ToString() const {
    return TimeSpanFormat::Format(*this, "c");
}

std::string TimeSpan::ToString(std::string_view format) const {
    return TimeSpanFormat::Format(*this, format);
}

}  // namespace engine
