/*
 * Checks date and time values down to single ticks of 100 ns: components, arithmetic, Unix time,
 * the current time, zone conversion and text parsing. Expected values are mostly built from
 * components, so the later tests lean on the constructor checked in the first ones. Equality looks
 * at the ticks alone, which is why kinds are asserted separately. The tests change two pieces of
 * process-wide state, the clock provider and the TZ variable; a guard object and a fixture put
 * them back.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Exception.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

TEST(DateTime, ComponentsFollowTheGregorianCalendar) {
    DateTime t(2024, 3, 1, 10, 20, 30, 123);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 3);
    EXPECT_EQ(t.Day(), 1);
    EXPECT_EQ(t.Hour(), 10);
    EXPECT_EQ(t.Minute(), 20);
    EXPECT_EQ(t.Second(), 30);
    EXPECT_EQ(t.Millisecond(), 123);
    EXPECT_EQ(t.DayOfWeek(), engine::DayOfWeek::Friday);
    // January has 31 days and February 2024 has 29, so March 1 is day 61.
    EXPECT_EQ(t.DayOfYear(), 61);
    EXPECT_EQ(t.Date(), DateTime(2024, 3, 1));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 10, 20, 30, 123));
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // A millisecond holds 10,000 ticks, so the last one of the range begins 9999 ticks before
    // MaxTicks, which is itself a valid value.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::MaxTicks);
    EXPECT_EQ(DateTime::MinValue.DayOfWeek(), engine::DayOfWeek::Monday);
    // A century year is a leap year only when 400 divides it, which excludes 1900 and includes
    // 2000.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
}

TEST(DateTime, EveryMonthEdgeRoundTripsThroughTicks) {
    // Takes every year up to 2500 and then every seventh, ending at 9997.
    for (int year = 1; year <= 9999; year += (year < 2500 ? 1 : 7)) {
        for (int month = 1; month <= 12; ++month) {
            // A wrong month length or leap rule shows at the first or last day, where the date
            // slips into the neighbouring month.
            for (int day : {1, DateTime::DaysInMonth(year, month)}) {
                DateTime t(year, month, day, 23, 59, 59);
                int y, m, d;
                t.GetDate(y, m, d);
                // Packs the date into one number, such as 20240229 for 2024-02-29, so one
                // assertion compares all three parts.
                ASSERT_EQ(y * 10000 + m * 100 + d, year * 10000 + month * 100 + day) << t.Ticks();
            }
        }
        // Days run without gaps: the last second of the year is one second before the next year.
        if (year < 9999) {
            // Year 9999 is skipped because the first day of year 10000 cannot be constructed.
            ASSERT_EQ(DateTime(year + 1, 1, 1) - DateTime(year, 12, 31, 23, 59, 59), TimeSpan(0, 0, 1));
        }
    }
}

TEST(DateTime, InvalidComponentsAndTicksThrow) {
    // 2023 is not a leap year, and hour 24 and millisecond 1000 lie one past their last valid
    // values.
    EXPECT_THROW(DateTime(2023, 2, 29), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 13, 1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 24), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), engine::ArgumentOutOfRangeException);
    // Valid ticks run from 0 to MaxTicks inclusive, so the neighbour on each side is refused.
    EXPECT_THROW(DateTime(int64_t{-1}), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), engine::ArgumentOutOfRangeException);
}

TEST(DateTime, ArithmeticRoundsFractionsToMillisecondsAndKeepsTheKind) {
    DateTime t(2024, 1, 31, 12, 0, 0, 0, DateTimeKind::Utc);
    // Halves round away from zero: 2.5 becomes 3 ms, or 30,000 ticks, and -2.5 becomes -3 ms. A
    // value of 0.4 rounds to nothing.
    EXPECT_EQ(t.AddMilliseconds(2.5) - t, TimeSpan::FromTicks(30'000));
    EXPECT_EQ(t.AddMilliseconds(-2.5) - t, TimeSpan::FromTicks(-30'000));
    EXPECT_EQ(t.AddMilliseconds(0.4) - t, TimeSpan::Zero);
    EXPECT_EQ(t.AddSeconds(90).Minute(), 1);
    EXPECT_EQ(t.AddHours(-12.5), DateTime(2024, 1, 30, 23, 30, 0));
    EXPECT_EQ(t.AddDays(1.5).Kind(), DateTimeKind::Utc);
    // The day is clipped to the length of the target month: January 31 plus one month is February
    // 29 in 2024, and eleven months back is February 28 in 2023. Adding a year to a leap day clips
    // in the same way.
    EXPECT_EQ(t.AddMonths(1), DateTime(2024, 2, 29, 12, 0, 0));
    EXPECT_EQ(t.AddMonths(-11), DateTime(2023, 2, 28, 12, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(t + TimeSpan(1, 0, 0) - TimeSpan(0, 30, 0), DateTime(2024, 1, 31, 12, 30, 0));
    // Comparisons look at the ticks only.
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
    EXPECT_LT(DateTime(5, DateTimeKind::Local), DateTime(6, DateTimeKind::Utc));

    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue.AddSeconds(-1), engine::ArgumentOutOfRangeException);
    // 1e10 days are 8.64e21 ticks, more than 64 bits can hold, and NaN has no integer value.
    // Neither may reach the tick arithmetic, where signed overflow is undefined.
    EXPECT_THROW(t.AddDays(1e10), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(t.AddSeconds(std::nan("")), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue - TimeSpan(1), engine::ArgumentOutOfRangeException);
    // 2024 + 8000 is year 10024, past the last valid year 9999.
    EXPECT_THROW(t.AddYears(8000), engine::ArgumentOutOfRangeException);
}

TEST(DateTime, UnixTimeConversions) {
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime::UnixEpoch);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
    DateTime t = DateTime::FromUnixTimeMilliseconds(1709288430123);
    EXPECT_EQ(t, DateTime(2024, 3, 1, 10, 20, 30, 123));
    EXPECT_EQ(t.ToUnixTimeSeconds(), 1709288430);
    EXPECT_EQ(t.ToUnixTimeMilliseconds(), 1709288430123);
    // Before the epoch the second that contains the time.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);
    // This is the last whole second of year 9999, so one more throws. At the other end
    // -62135596800 is the start of year 1, and the value one below it throws.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(253402300799), DateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253402300800), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62135596801), engine::ArgumentOutOfRangeException);
}

// Restores the system clock however the test ends.
struct ProviderGuard {
    ~ProviderGuard() { DateTime::SetUtcNowProvider(nullptr); }
};

TEST(DateTime, NowReadsTheReplaceableProvider) {
    ProviderGuard guard;
    int64_t ticks = DateTime(2030, 5, 6, 7, 8, 9).Ticks();
    // Captures ticks by reference, so changing the variable moves the clock. The provider must not
    // stay installed after this test, when the variable is gone; the guard sees to that.
    DateTime::SetUtcNowProvider([&] { return ticks; });
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2030, 5, 6, 7, 8, 9));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    ticks += TimeSpan::TicksPerSecond;
    // The second goes from 9 to 10 without a new provider, so the time is read afresh on each
    // call.
    EXPECT_EQ(DateTime::UtcNow().Second(), 10);
    // Two separate reads can be compared exactly because the provider stands still between them.
    EXPECT_EQ(DateTime::Now(), DateTime::UtcNow().ToLocalTime());
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime::Now().Date());

    DateTime::SetUtcNowProvider(nullptr);
    auto system = std::chrono::system_clock::now();
    int64_t unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(system.time_since_epoch()).count();
    // The real clock moves on between the two reads, so the comparison allows five seconds.
    EXPECT_NEAR(static_cast<double>(DateTime::UtcNow().ToUnixTimeMilliseconds()), static_cast<double>(unixMs),
                5000.0);
}

// Puts the process in a time zone with daylight saving time (a POSIX rule, no zone files needed).
class LocalTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The text is copied because the pointer from getenv may not survive the setenv that
        // follows.
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        // One hour ahead of universal time in winter and two in summer, from the last Sunday of
        // March at 02:00 to the last Sunday of October at 03:00. POSIX counts offsets westward, so
        // -1 means an hour east.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // Makes the C library read the changed variable; TearDown needs the same call after
        // restoring it.
        tzset();
    }
    void TearDown() override {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // No value means TZ was not set at all, which differs from a TZ set to empty text: the first
    // is removed again, the second is written back.
    std::optional<std::string> saved_;
};

TEST_F(LocalTimeTest, ConvertsThroughTheSystemTimeZone) {
    DateTime winter(2024, 1, 15, 12, 0, 0, 250, DateTimeKind::Utc);
    DateTime summer(2024, 7, 15, 12, 0, 0, 0, DateTimeKind::Utc);
    // 12:00 becomes 13:00 with the winter offset and 14:00 with the summer one, and the 250 ms
    // must survive the conversion.
    EXPECT_EQ(winter.ToLocalTime(), DateTime(2024, 1, 15, 13, 0, 0, 250));
    EXPECT_EQ(winter.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(summer.ToLocalTime(), DateTime(2024, 7, 15, 14, 0, 0));
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime(), summer);
    // A time that is already universal must not be shifted again.
    EXPECT_EQ(summer.ToUniversalTime(), summer);
    EXPECT_EQ(summer.ToLocalTime().LocalUtcOffset(), TimeSpan(2, 0, 0));
    // An unspecified time counts as local for ToUniversalTime and as universal for ToLocalTime.
    EXPECT_EQ(DateTime(2024, 7, 15, 14, 0, 0).ToUniversalTime(), summer);
    EXPECT_EQ(DateTime(2024, 7, 15, 12, 0, 0).ToLocalTime(), DateTime(2024, 7, 15, 14, 0, 0));
    // 02:30 on the last Sunday of March does not exist: the offset before the change applies.
    EXPECT_EQ(DateTime(2024, 3, 31, 2, 30, 0, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2024, 3, 31, 1, 30, 0));
    // Local times are taken as universal after conversion for Unix time.
    EXPECT_EQ(summer.ToLocalTime().ToUnixTimeSeconds(), summer.ToUnixTimeSeconds());
    // Conversions clip at the ends of the range instead of failing.
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Utc).ToLocalTime(), DateTime::MaxValue);
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Local).ToUniversalTime(),
              DateTime::MinValue);
}

TEST_F(LocalTimeTest, ParsesIsoAndInvariantTexts) {
    // Texts that name a zone. Z gives kind Utc and a numeric offset gives Local, so results are
    // converted to universal time before comparing: 10:20:30-0530 lies 5.5 hours behind and gives
    // 15:50:30. Fraction digits past the seventh are cut, not rounded, since a tick is the seventh
    // decimal: .123456789 gives 1234567 ticks.
    struct Case {
        const char* text;
        DateTime utc;  // the instant, in universal time
        DateTimeKind kind;
    } cases[] = {
        {"2024-03-01T10:20:30Z", DateTime(2024, 3, 1, 10, 20, 30), DateTimeKind::Utc},
        {" 2024-03-01T10:20:30z ", DateTime(2024, 3, 1, 10, 20, 30), DateTimeKind::Utc},
        {"2024-03-01T10:20:30.1234567Z", DateTime(DateTime(2024, 3, 1, 10, 20, 30).Ticks() + 1234567),
         DateTimeKind::Utc},
        {"2024-03-01T10:20:30.123456789Z", DateTime(DateTime(2024, 3, 1, 10, 20, 30).Ticks() + 1234567),
         DateTimeKind::Utc},
        {"2024-03-01T10:20:30.5+01:00", DateTime(2024, 3, 1, 9, 20, 30, 500), DateTimeKind::Local},
        {"2024-03-01T10:20:30-0530", DateTime(2024, 3, 1, 15, 50, 30), DateTimeKind::Local},
        {"2024-03-01T23:20:30-02", DateTime(2024, 3, 2, 1, 20, 30), DateTimeKind::Local},
    };
    for (const auto& c : cases) {
        auto parsed = DateTime::TryParse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
        EXPECT_EQ(parsed->ToUniversalTime(), c.utc) << c.text;
    }
    // Texts without a zone keep the clock time as written and stay Unspecified. Slash dates put
    // the month first and accept single digits, so 3/1/2024 is March 1.
    struct Wall {
        const char* text;
        DateTime expected;
    } walls[] = {
        {"2024-03-01 10:20:30", DateTime(2024, 3, 1, 10, 20, 30)},
        {"2024-03-01T10:20", DateTime(2024, 3, 1, 10, 20, 0)},
        {"2024-03-01", DateTime(2024, 3, 1)},
        {"03/01/2024 10:20:30", DateTime(2024, 3, 1, 10, 20, 30)},
        {"3/1/2024 7:05", DateTime(2024, 3, 1, 7, 5, 0)},
        {"03/01/2024", DateTime(2024, 3, 1)},
    };
    for (const auto& w : walls) {
        auto parsed = DateTime::TryParse(w.text);
        ASSERT_TRUE(parsed) << w.text;
        EXPECT_EQ(*parsed, w.expected) << w.text;
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified) << w.text;
    }
    // The dashed form insists on two-digit months and days, unlike the slash form, and 13/01/2024
    // fails because 13 is read as the month. A started part must also be complete: a bare "T", a
    // bare "." and a one-digit offset are refused.
    for (const char* bad : {"", "hello", "2024-02-30", "2024-3-1", "2024-03-01T25:00", "2024-03-01T10:60:00",
                            "2024-03-01T10:20:30+15:00", "2024-03-01T10:20:30Zjunk", "2024-03-01T10:20:30.",
                            "2024-03-01T", "13/01/2024", "2024-03-01T10:20:30+1"})
        EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
    EXPECT_THROW(DateTime::Parse("nope"), engine::FormatException);
}

TEST_F(LocalTimeTest, RoundTripTextReadsBackTheSameInstantAndKind) {
    // The fraction uses all seven decimals, so a text that dropped any of them would change the
    // ticks.
    DateTime base(DateTime(2024, 7, 15, 14, 5, 6).Ticks() + 1234567);
    for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
        DateTime t = DateTime::SpecifyKind(base, kind);
        // The kind can come back only if the text shows it: by Z, by an offset, or by having
        // neither.
        auto parsed = DateTime::TryParse(t.ToString("o"));
        ASSERT_TRUE(parsed) << t.ToString("o");
        EXPECT_EQ(parsed->Ticks(), t.Ticks()) << t.ToString("o");
        EXPECT_EQ(parsed->Kind(), kind) << t.ToString("o");
    }
}

}  // namespace
