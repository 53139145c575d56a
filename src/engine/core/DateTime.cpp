/*
 * Turns calendar fields, Unix time and clock readings into a tick count, and the count back into
 * dates and universal or local time. The public constructors check their input; code that has
 * already checked or clipped its ticks uses the private Unchecked constructor. Arithmetic throws
 * when a result leaves the date range, while zone conversions and the clock clip to it. Now and
 * Today both go through UtcNow, which reads the replaceable provider.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Exception.h"
#include "engine/text/DateTimeFormat.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>

namespace engine {

namespace {

constexpr int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;
constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// Entry m counts the days before month m + 1, so table[month - 1] starts a month and table[month]
// ends it. Entry 12 stops the month search in CivilFromDays.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Days in the whole years before this one. For 1970, y is 1969: 718685 + 492 - 19 + 4 = 719162,
// which times the ticks of a day is UnixEpochTicks.
int64_t DaysBeforeYear(int year) {
    int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

// Days since 0001-01-01 to year, month, day: 400-, 100-, 4- and 1-year cycles of the Gregorian
// calendar.
void CivilFromDays(int64_t days, int& year, int& month, int& day, int* dayOfYear = nullptr) {
    int64_t n = days;
    int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    // The last day of a 400-year cycle has n = 146096, and 146096 / 36524 is 4; it belongs to
    // century 3, which is one day longer than the others.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    // Likewise December 31 of a leap year: n = 1460 gives 4, and the clamp to 3 leaves n = 365,
    // the 366th day.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    if (dayOfYear) *dayOfYear = static_cast<int>(n) + 1;
    // The fourth year of a cycle is leap unless it ends a century (y4 is 24) that does not end the
    // 400 years: 1900 has y100 = 2 and is common, 2000 has y100 = 3 and is leap.
    const int* table = (y1 == 3 && (y4 != 24 || y100 == 3)) ? kDaysToMonth366 : kDaysToMonth365;
    // The guess can fall short but not overshoot. For n = 59 in a common year m starts at 2,
    // table[2] = 59 moves it to 3, and the day is 1: March 1.
    int m = static_cast<int>(n >> 5) + 1;  // a month has at most 31 days: start from a close guess
    while (n >= table[m]) ++m;
    month = m;
    day = static_cast<int>(n - table[m - 1]) + 1;
}

int64_t CheckedTicks(int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        throw ArgumentOutOfRangeException(
            "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    return ticks;
}

int64_t SystemUtcTicks() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpochTicks +
           std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

using Provider = std::function<int64_t()>;
std::atomic<std::shared_ptr<const Provider>>& ProviderSlot() {
    static std::atomic<std::shared_ptr<const Provider>> slot;
    return slot;
}

// Rounds toward minus infinity for a positive b. C++ division truncates, so -1 / 12 is 0 and the
// sign test makes it -1; times before 1970 depend on this.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The zone's offset in seconds at a universal instant (Unix seconds).
int64_t OffsetAtUtc(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

// The zone's offset at a local wall-clock time (Unix seconds read as local). Two rounds settle the
// offset outside a transition (a repeated hour takes one of its two offsets); a time skipped by a
// transition takes the offset in force before the transition.
int64_t OffsetAtLocal(int64_t localSeconds) {
    // The first lookup reads local time as if it were universal, so near a transition it can land
    // on the wrong side; the second retries from the corrected instant.
    int64_t first = OffsetAtUtc(localSeconds);
    int64_t second = OffsetAtUtc(localSeconds - first);
    if (first == second) return first;
    if (OffsetAtUtc(localSeconds - second) == second) return second;
    // Say clocks go from +1 h to +2 h at 01:00 UTC, skipping 02:00 to 03:00. For 02:30, first is
    // +2 h and second +1 h, but 01:30 UTC already has +2 h, so neither fits. Taking off the larger
    // offset gives the earlier instant, 00:30 UTC, with its +1 h.
    return OffsetAtUtc(localSeconds - std::max(first, second));
}

// For results that may pass either end of the range where the caller should get the end itself,
// not an exception.
int64_t Clip(int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(CheckedTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    // Year and month are tested before DaysInMonth, which would otherwise throw its own message
    // for them.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        throw ArgumentOutOfRangeException(
            "Year, Month, and Day parameters describe an un-representable DateTime.");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentOutOfRangeException(
            "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    if (millisecond < 0 || millisecond > 999)
        throw ArgumentOutOfRangeException("Valid values are between 0 and 999, inclusive.");
    const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    int64_t days = DaysBeforeYear(year) + table[month - 1] + day - 1;
    ticks_ = days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond +
             int64_t{millisecond} * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    // This copy of the pointer keeps the provider alive through the call even if another thread
    // replaces it meanwhile.
    std::shared_ptr<const Provider> provider = ProviderSlot().load(std::memory_order_acquire);
    int64_t ticks = provider ? (*provider)() : SystemUtcTicks();
    return DateTime(Clip(ticks), DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::Today() {
    return Now().Date();
}

void DateTime::SetUtcNowProvider(std::function<int64_t()> utcTicks) {
    ProviderSlot().store(utcTicks ? std::make_shared<const Provider>(std::move(utcTicks)) : nullptr,
                         std::memory_order_release);
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("Year must be between 1 and 9999.");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("Month must be between one and twelve.");
    const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return table[month] - table[month - 1];
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    constexpr int64_t kMin = -UnixEpochTicks / kTicksPerSecond;
    constexpr int64_t kMax = (MaxTicks - UnixEpochTicks) / kTicksPerSecond;
    // Checked before the multiplication below, which could overflow for larger values.
    if (seconds < kMin || seconds > kMax)
        throw ArgumentOutOfRangeException(
            "Valid values are between -62135596800 and 253402300799, inclusive.");
    return DateTime(UnixEpochTicks + seconds * kTicksPerSecond, DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    constexpr int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < kMin || milliseconds > kMax)
        throw ArgumentOutOfRangeException(
            "Valid values are between -62135596800000 and 253402300799999, inclusive.");
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc,
                    Unchecked{});
}

int64_t DateTime::ToUnixTimeSeconds() const {
    int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    // Half a second before the epoch is -5000000 ticks and gives -1, not 0.
    return FloorDiv(utc - UnixEpochTicks, kTicksPerSecond);
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    return FloorDiv(utc - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

void DateTime::GetDate(int& year, int& month, int& day) const {
    CivilFromDays(ticks_ / kTicksPerDay, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    GetDate(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    GetDate(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    GetDate(y, m, d);
    return d;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int y, m, d, doy;
    CivilFromDays(ticks_ / kTicksPerDay, y, m, d, &doy);
    return doy;
}

DateTime DateTime::AddTicks(int64_t value) const {
    int64_t out = 0;
    // Overflow is tested first, since a wrapped sum could fall back inside the range.
    if (__builtin_add_overflow(ticks_, value, &out) || out < 0 || out > MaxTicks)
        throw ArgumentOutOfRangeException(
            "The added or subtracted value results in an un-representable DateTime.");
    return DateTime(out, kind_, Unchecked{});
}

DateTime DateTime::AddRounded(double value, double millisecondsPerUnit) const {
    // Beyond this many milliseconds every result is out of range anyway; checking first also keeps
    // the conversion to an integer defined.
    constexpr double kMaxMillis = static_cast<double>(MaxTicks / TimeSpan::TicksPerMillisecond + 1);
    // The added half makes the truncating cast below round: 2.5 becomes 3.0 and gives 3, -2.5
    // becomes -3.0 and gives -3.
    double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Negated so that NaN, which fails both comparisons, throws too.
    if (!(millis > -kMaxMillis && millis < kMaxMillis))
        throw ArgumentOutOfRangeException("Value to add was out of range.");
    return AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddRounded(value, 1.0);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddRounded(value, 1'000.0);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddRounded(value, 60'000.0);
}
DateTime DateTime::AddHours(double value) const {
    return AddRounded(value, 3'600'000.0);
}
DateTime DateTime::AddDays(double value) const {
    return AddRounded(value, 86'400'000.0);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000)
        throw ArgumentOutOfRangeException("Months value must be between +/-120000.");
    int y, m, d;
    GetDate(y, m, d);
    // Months are counted with January as 0, so years carry by themselves. January 31, 2024 plus 1
    // is 24289: year 2024, remainder 1, February, with the day cut to 29. One month back is 24287,
    // December 2023.
    int64_t total = int64_t{y} * 12 + (m - 1) + months;
    int64_t ny = FloorDiv(total, 12);
    int nm = static_cast<int>(total - ny * 12) + 1;
    if (ny < 1 || ny > 9999)
        throw ArgumentOutOfRangeException(
            "The added or subtracted value results in an un-representable DateTime.");
    int nd = std::min(d, DaysInMonth(static_cast<int>(ny), nm));
    DateTime date(static_cast<int>(ny), nm, nd);
    // Only the day comes from date; the time of day and the kind are this time's own.
    return DateTime(date.ticks_ + ticks_ % kTicksPerDay, kind_, Unchecked{});
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000)
        throw ArgumentOutOfRangeException("Years value must be between +/-10000.");
    // The bound above keeps the product within AddMonths' limit: 10000 * 12 = 120000.
    return AddMonths(years * 12);
}

DateTime DateTime::Subtract(TimeSpan value) const {
    int64_t out = 0;
    // Subtracted directly, because negating the smallest TimeSpan for AddTicks would itself
    // overflow.
    if (__builtin_sub_overflow(ticks_, value.Ticks(), &out) || out < 0 || out > MaxTicks)
        throw ArgumentOutOfRangeException(
            "The added or subtracted value results in an un-representable DateTime.");
    return DateTime(out, kind_, Unchecked{});
}

TimeSpan DateTime::LocalUtcOffset() const {
    int64_t seconds = FloorDiv(ticks_ - UnixEpochTicks, kTicksPerSecond);
    int64_t offset = kind_ == DateTimeKind::Utc ? OffsetAtUtc(seconds) : OffsetAtLocal(seconds);
    return TimeSpan(offset * kTicksPerSecond);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    int64_t seconds = FloorDiv(ticks_ - UnixEpochTicks, kTicksPerSecond);
    // In a zone ahead of UTC, midnight of 0001-01-01 would fall below 0 and becomes tick 0, so
    // converting back does not restore it.
    return DateTime(Clip(ticks_ - OffsetAtLocal(seconds) * kTicksPerSecond), DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    int64_t seconds = FloorDiv(ticks_ - UnixEpochTicks, kTicksPerSecond);
    return DateTime(Clip(ticks_ + OffsetAtUtc(seconds) * kTicksPerSecond), DateTimeKind::Local, Unchecked{});
}

std::string DateTime::ToString() const {
    return DateTimeFormat::Format(*this, "G");
}

std::string DateTime::ToString(std::string_view format) const {
    return DateTimeFormat::Format(*this, format);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    return DateTimeFormat::TryParse(text);
}

DateTime DateTime::Parse(std::string_view text) {
    auto value = TryParse(text);
    if (!value)
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    return *value;
}

}  // namespace engine
