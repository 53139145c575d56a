/*
 * Pins down the arithmetic and text forms of TimeSpan: rounding in the factories, signed
 * components, overflow at both ends of the range, and the standard and custom formats. Ticks are
 * 100 ns, so 10,000 make a millisecond.
 */
#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "engine/core/TimeSpan.h"

#include <cmath>

using engine::TimeSpan;

namespace {

TEST(TimeSpan, FactoriesRoundToMilliseconds) {
    // Halves round away from zero: 2.5 ms becomes 3 ms, or 30'000 ticks, and -2.5 ms becomes -3
    // ms. Below, 0.4 ms rounds to nothing.
    EXPECT_EQ(TimeSpan::FromMilliseconds(2.5).Ticks(), 30'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-2.5).Ticks(), -30'000);
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(0.0004).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 1, 30));
    EXPECT_EQ(TimeSpan::FromHours(-2), TimeSpan(-2, 0, 0));
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan(1, 0, 0, 0));
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), engine::ArgumentException);
    EXPECT_THROW(TimeSpan::FromDays(1e300), engine::OverflowException);
    EXPECT_THROW(TimeSpan(106751992, 0, 0, 0), engine::ArgumentOutOfRangeException);
}

TEST(TimeSpan, ComponentsAndTotalsCarryTheSign) {
    TimeSpan t(1, 2, 3, 4, 5);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 5);
    // Days count into the total: 24 + 2 hours, then 3 minutes and 4.005 seconds as fractions of an
    // hour.
    EXPECT_DOUBLE_EQ(t.TotalHours(), 26.0 + 3.0 / 60 + 4.005 / 3600);
    EXPECT_EQ((-t).Hours(), -2);
    EXPECT_EQ((-t).Milliseconds(), -5);
    EXPECT_EQ(TimeSpan(0, 0, 90).TotalMinutes(), 1.5);
    EXPECT_EQ(TimeSpan::FromTicks(1).TotalSeconds(), 1e-7);
    EXPECT_EQ((-t).Duration(), t);
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), engine::OverflowException);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), engine::OverflowException);
    // The negative range reaches one tick further than the positive one, so MinValue has no
    // counterpart to negate to.
    EXPECT_THROW(-TimeSpan::MinValue, engine::OverflowException);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), engine::OverflowException);
}

TEST(TimeSpan, StandardAndCustomTexts) {
    // "c" shows days and fraction only when they are not zero, while "G" shows both regardless.
    // Custom patterns print just the parts they name and drop the sign, so minus 1.02:03:04.005
    // gives "03:04.005".
    struct Case {
        TimeSpan value;
        const char* format;
        const char* expected;
    } cases[] = {
        {TimeSpan::Zero, "", "00:00:00"},
        {TimeSpan(0, 90, 0), "c", "01:30:00"},
        {TimeSpan(1, 2, 3, 4, 5), "c", "1.02:03:04.0050000"},
        {-TimeSpan(1, 2, 3, 4, 5), "c", "-1.02:03:04.0050000"},
        {TimeSpan::FromTicks(1), "T", "00:00:00.0000001"},
        {TimeSpan::MinValue, "c", "-10675199.02:48:05.4775808"},
        {TimeSpan(1, 2, 3, 4, 5), "g", "1:2:03:04.005"},
        {TimeSpan(0, 2, 3, 4, 0), "g", "2:03:04"},
        {TimeSpan(0, 2, 3, 4, 0), "G", "0:02:03:04.0000000"},
        {TimeSpan(1, 2, 3, 4, 5), "hh\\:mm\\:ss", "02:03:04"},
        {TimeSpan(1, 2, 3, 4, 5), "d'd 'h'h'", "1d 2h"},
        {-TimeSpan(1, 2, 3, 4, 5), "mm':'ss'.'fff", "03:04.005"},
        {TimeSpan(0, 0, 0, 4, 500), "%s\\.FFF", "4.5"},
        {TimeSpan(3, 0, 0, 0), "dddd", "0003"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
    EXPECT_EQ(TimeSpan(1, 2, 3).ToString(), "01:02:03");
    // Literals need quotes or a backslash, so the bare colon in "hh:mm" is refused, as are
    // overlong runs, an unclosed quote and a lone "\" or "%".
    for (const char* bad : {"x", "hh:mm", "hhh", "ffffffff", "'open", "\\", "%", "ddddddddd"})
        EXPECT_THROW(TimeSpan(1, 2, 3).ToString(bad), engine::FormatException) << bad;
}

}  // namespace
