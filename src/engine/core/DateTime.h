#pragma once

#include "engine/core/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A point in time as 100-nanosecond ticks since 0001-01-01 00:00 of the proleptic Gregorian
// calendar, with a kind telling whether it is universal, local or unspecified time. Comparisons
// look at the ticks only, whatever the kinds. Local time is the system time zone's.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;  // 1970-01-01 00:00:00 UTC

    constexpr DateTime() = default;
    // Ticks outside 0..MaxTicks throw ArgumentOutOfRangeException.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Components out of range (month 13, February 30, hour 24, ...) throw ArgumentOutOfRangeException.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The current time. Both read the wall-clock provider, which the engine's manual clock and the
    // tests replace; a null provider restores the system clock. The provider answers UTC ticks.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();
    static void SetUtcNowProvider(std::function<int64_t()> utcTicks);

    static constexpr DateTime SpecifyKind(DateTime value, DateTimeKind kind) {
        return DateTime(value.ticks_, kind, Unchecked{});
    }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Unix time (whole seconds or milliseconds since 1970-01-01 UTC) to a UTC time; outside the
    // date range throws ArgumentOutOfRangeException.
    static DateTime FromUnixTimeSeconds(int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);
    // Local times are converted to universal time first; unspecified ones are taken as universal.
    // Rounds toward minus infinity, so times before the epoch give the second that contains them.
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    // Year, month and day in one calendar computation.
    void GetDate(int& year, int& month, int& day) const;

    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, Unchecked{}); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Results outside the date range throw ArgumentOutOfRangeException. The fractional adders
    // round the amount to whole milliseconds first (halves away from zero).
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Calendar months and years; the day is clipped to the length of the target month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    TimeSpan Subtract(DateTime value) const { return TimeSpan(ticks_ - value.ticks_); }
    DateTime Subtract(TimeSpan value) const;

    // Universal time: a local time is converted through the system time zone, an unspecified one is
    // taken as local; results are clipped to the date range.
    DateTime ToUniversalTime() const;
    // Local time: a universal or unspecified time is converted; results are clipped to the range.
    DateTime ToLocalTime() const;
    // The system time zone's offset from universal time at this time (read as local time unless
    // the kind is Utc).
    TimeSpan LocalUtcOffset() const;

    // Invariant-culture texts: ToString() is "G" ("MM/dd/yyyy HH:mm:ss"); see DateTimeFormat for
    // the standard and custom formats. A bad format throws FormatException.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    std::string ToShortDateString() const { return ToString("d"); }
    std::string ToShortTimeString() const { return ToString("t"); }

    // ISO 8601 / round-trip texts ("2024-03-01T10:20:30Z", "2024-03-01T10:20:30.1234567+01:00",
    // "2024-03-01 10:20:30", "2024-03-01") and the invariant "MM/dd/yyyy HH:mm:ss". A "Z" gives a UTC
    // time, an offset a local time (converted), neither an unspecified one. Parse throws
    // FormatException on anything else.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return Subtract(value); }
    TimeSpan operator-(DateTime value) const { return Subtract(value); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) {
        return a.ticks_ <=> b.ticks_;
    }

private:
    struct Unchecked {};
    constexpr DateTime(int64_t ticks, DateTimeKind kind, Unchecked) : ticks_(ticks), kind_(kind) {}
    DateTime AddRounded(double value, double millisecondsPerUnit) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, Unchecked{}};
inline constexpr DateTime DateTime::MaxValue{MaxTicks, DateTimeKind::Unspecified, Unchecked{}};
inline constexpr DateTime DateTime::UnixEpoch{UnixEpochTicks, DateTimeKind::Utc, Unchecked{}};

}  // namespace engine
