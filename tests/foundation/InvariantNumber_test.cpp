/*
 * Checks number parsing and formatting that do not depend on the process locale. Parsing tells
 * malformed text (FormatException) from integers that are well formed but too large
 * (OverflowException), while floating point values out of range become infinity or zero.
 * Formatting gives the shortest text that reads back as the same value.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "engine/core/Exception.h"
#include "foundation/InvariantNumber.h"

using plyfold::InvariantNumber;

TEST(InvariantNumber, ParsesWithBlanksAndASignOnly) {
    EXPECT_EQ(InvariantNumber::ParseInt32(" 42 "), 42);
    EXPECT_EQ(InvariantNumber::ParseInt32("+7"), 7);
    EXPECT_EQ(InvariantNumber::ParseInt32("-2147483648"), INT32_MIN);
    EXPECT_EQ(InvariantNumber::ParseDouble("-1.5e3"), -1500.0);
    EXPECT_EQ(InvariantNumber::ParseDouble(".5"), 0.5);
    EXPECT_EQ(InvariantNumber::ParseFloat("0.1"), 0.1f);
    EXPECT_TRUE(std::isinf(InvariantNumber::ParseDouble("1e400")));
    EXPECT_EQ(InvariantNumber::ParseDouble("1e-400"), 0.0);
    EXPECT_EQ(InvariantNumber::ParseDouble("-1e400"), -std::numeric_limits<double>::infinity());
    // 1e39 fits a double but exceeds the float maximum of about 3.4e38, so the limit applied is
    // that of the float.
    EXPECT_TRUE(std::isinf(InvariantNumber::ParseFloat("1e39")));

    for (const char* bad : {"", " ", "+", "-", "1,5", "1.5.2", "12a", "++1", "+-1", "0x10", "1e"}) {
        EXPECT_THROW(InvariantNumber::ParseDouble(bad), engine::FormatException) << bad;
        EXPECT_THROW(InvariantNumber::ParseInt32(bad), engine::FormatException) << bad;
    }
    // Even a fraction of zero is malformed for an integer.
    EXPECT_THROW(InvariantNumber::ParseInt32("1.0"), engine::FormatException);
    // One above INT32_MAX: the digits are valid, so this is an overflow and not a format error.
    EXPECT_THROW(InvariantNumber::ParseInt32("2147483648"), engine::OverflowException);
    EXPECT_THROW(InvariantNumber::ParseInt64("99999999999999999999"), engine::OverflowException);
}

TEST(InvariantNumber, IgnoresTheProcessLocale) {
    // A locale with a decimal comma must not change how "0.5" reads (when the system has one).
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // A copy is needed because a later setlocale call may overwrite the string behind the returned
    // pointer.
    std::string saved = previous ? previous : "C";
    // A failed setlocale leaves the locale as it was, so skipping needs no restore.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale installed";
    EXPECT_EQ(InvariantNumber::ParseDouble("0.5"), 0.5);
    EXPECT_EQ(InvariantNumber::ToText(0.5), "0.5");
    // The checks above are EXPECT, not ASSERT, so a failure still reaches this restore and later
    // tests keep their locale.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(InvariantNumber, TextIsTheShortestRoundTrip) {
    struct Case {
        double value;
        const char* text;
    };
    // Plain digits run from 0.0001 up to below 1e15; outside that the text has an exponent of at
    // least two digits. For float the upper switch comes earlier: 1234567 is plain, 1e7 is not.
    for (const Case& c : {Case{0.5, "0.5"}, Case{100000, "100000"}, Case{1e14, "100000000000000"},
                          Case{1e15, "1E+15"}, Case{0.0001, "0.0001"}, Case{0.00001, "1E-05"},
                          Case{-2.25, "-2.25"}, Case{0, "0"}, Case{1.0 / 3, "0.3333333333333333"},
                          Case{std::numeric_limits<double>::infinity(), "Infinity"},
                          Case{std::nan(""), "NaN"}})
        EXPECT_EQ(InvariantNumber::ToText(c.value), c.text) << c.text;
    EXPECT_EQ(InvariantNumber::ToText(0.1f), "0.1");
    EXPECT_EQ(InvariantNumber::ToText(1234567.0f), "1234567");
    EXPECT_EQ(InvariantNumber::ToText(1e7f), "1E+07");
}
