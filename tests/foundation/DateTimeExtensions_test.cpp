/*
 * Checks the conversion between DateTime and seconds since the Unix epoch, and the short text of a
 * TimeSpan. Seconds go out as a double and come back as a Utc DateTime, so the tests pin the
 * rounding to milliseconds, the range limits and the round trip. The short text is checked for
 * whole days, a single tick and spans that are not positive.
 */
#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "foundation/DateTimeExtensions.h"
#include "foundation/TimeSpanExtensions.h"

#include <cmath>

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using plyfold::DateTimeExtensions;
using plyfold::TimeSpanExtensions;

namespace {

TEST(DateTimeExtensions, SecondsSinceEpochBothWays) {
    const DateTime t(2024, 3, 1, 10, 20, 30, 500, DateTimeKind::Utc);
    EXPECT_EQ(DateTimeExtensions::ToSecondsSinceEpoch(DateTime::UnixEpoch), 0.0);
    EXPECT_EQ(DateTimeExtensions::ToSecondsSinceEpoch(t), 1709288430.5);
    // The tick counts decide, whatever the kind.
    EXPECT_EQ(DateTimeExtensions::ToSecondsSinceEpoch(DateTime::SpecifyKind(t, DateTimeKind::Local)),
              1709288430.5);
    EXPECT_EQ(DateTimeExtensions::ToSecondsSinceEpoch(DateTime(1969, 12, 31, 23, 59, 59)), -1.0);

    EXPECT_EQ(DateTimeExtensions::ToDateTime(1709288430.5), t);
    EXPECT_EQ(DateTimeExtensions::ToDateTime(1709288430.5).Kind(), DateTimeKind::Utc);
    // A tick is 100 ns, so 20,000 ticks are 2 ms: 1.5 ms rounds to 2 and, on the next line, -2.5
    // ms to -3. Halves go away from zero.
    EXPECT_EQ(DateTimeExtensions::ToDateTime(0.0015) - DateTime::UnixEpoch, TimeSpan::FromTicks(20'000));
    EXPECT_EQ(DateTimeExtensions::ToDateTime(-0.0025) - DateTime::UnixEpoch, TimeSpan::FromTicks(-30'000));
    EXPECT_EQ(DateTimeExtensions::ToDateTime(0.0004), DateTime::UnixEpoch);
    EXPECT_EQ(DateTimeExtensions::ToDateTime(-62135596800.0), DateTime::MinValue);
    // One second before year 1 is below the lowest DateTime, so it throws and is not clamped.
    EXPECT_THROW(DateTimeExtensions::ToDateTime(-62135596801.0), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTimeExtensions::ToDateTime(1e18), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTimeExtensions::ToDateTime(std::nan("")), engine::ArgumentOutOfRangeException);

    const DateTime saved(2031, 12, 24, 18, 0, 1, 999, DateTimeKind::Utc);
    // A double cannot hold .999 exactly; rounding to whole milliseconds is what restores the same
    // tick count.
    EXPECT_EQ(DateTimeExtensions::ToDateTime(DateTimeExtensions::ToSecondsSinceEpoch(saved)), saved);
}

TEST(TimeSpanExtensions, ShortStringOnlyForPositiveSpans) {
    // Neither "d" nor "t" shows up in the text.
    EXPECT_EQ(TimeSpanExtensions::ToShortString(TimeSpan(1, 2, 3), "d", "t"), "01:02:03");
    EXPECT_EQ(TimeSpanExtensions::ToShortString(TimeSpan(2, 3, 4, 5), "", ""), "2.03:04:05");
    EXPECT_EQ(TimeSpanExtensions::ToShortString(TimeSpan::FromTicks(1), "", ""), "00:00:00.0000001");
    EXPECT_EQ(TimeSpanExtensions::ToShortString(TimeSpan::Zero, "", ""), "");
    EXPECT_EQ(TimeSpanExtensions::ToShortString(TimeSpan(-1, 0, 0), "", ""), "");
}

}  // namespace
