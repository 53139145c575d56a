/*
 * Checks number formatting for doubles, floats, 64-bit integers and BigInteger: the default text,
 * the standard letter formats and the custom digit patterns. Most tests are tables of value,
 * format and expected text that run through one NumberFormat::Format call. The rows sit on the
 * edges where formatting tends to differ: halves, carries into a new digit, negative values that
 * round to zero, and the switch to an exponent. The last test covers specifiers that must throw.
 */
#include <gtest/gtest.h>

#include "engine/core/BigInteger.h"
#include "engine/core/Exception.h"
#include "engine/text/NumberFormat.h"

#include <cmath>
#include <limits>

using engine::BigInteger;
using engine::NumberFormat;

namespace {

// One row of the tables for doubles. The value is stored as a double, so floats and integers need
// checks of their own to reach their overloads.
struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

// With fifteen significant digits the tiny error of 0.1 + 0.2 disappears and the text is 0.3.
// Small values switch to an exponent as well: 0.0001 is written out, 0.00001 becomes 1E-05.
// Negative zero loses its sign.
TEST(NumberFormat, DoubleDefaultTextHasFifteenDigitsAndSwitchesToExponentAtE15) {
    const DoubleCase cases[] = {
        {0.0, "", "0"},
        {-0.0, "", "0"},
        {1.0, "", "1"},
        {-1.5, "", "-1.5"},
        {0.1 + 0.2, "", "0.3"},
        {1.0 / 3, "", "0.333333333333333"},
        {2.0 / 3, "", "0.666666666666667"},
        {123456.789, "", "123456.789"},
        {999999999999999.0, "", "999999999999999"},
        {1e15, "", "1E+15"},
        {1e16, "", "1E+16"},
        {1.5e300, "", "1.5E+300"},
        {123456789012345678.0, "", "1.23456789012346E+17"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {-1.25e-10, "", "-1.25E-10"},
        // Halves of the sixteenth digit round away from zero.
        {100000000000000.5, "", "100000000000001"},
        {std::numeric_limits<double>::quiet_NaN(), "", "NaN"},
        {std::numeric_limits<double>::infinity(), "", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "F2", "-Infinity"},
        {1.23, "G", "1.23"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value;
}

// The double nearest 1.005 lies slightly below it, so rounding the binary value would give 1.00;
// rounding the shortest decimal digits gives 1.01. A sign is dropped when only zeros remain, as
// for -0.001 under "F2". Carries may add a digit: 999.995 becomes 1,000.00. Under "R" the exponent
// depends on the digits needed too: 1e16 turns into 1E+16, while a seventeen-digit value just
// above it is written out.
TEST(NumberFormat, DoubleStandardFormats) {
    const DoubleCase cases[] = {
        // F and N round half away from zero on the shortest decimal digits of the value.
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {1.005, "F2", "1.01"},
        {2.675, "F2", "2.68"},
        {0.125, "F2", "0.13"},
        {1.5, "F", "1.50"},
        {-0.001, "F2", "0.00"},
        {0.1, "F20", "0.10000000000000000000"},
        {1234.5678, "N2", "1,234.57"},
        {1234567.891, "N0", "1,234,568"},
        {-1234.5, "N1", "-1,234.5"},
        {0.5, "N", "0.50"},
        {999.995, "N2", "1,000.00"},
        // E: one digit, the decimals, at least three exponent digits.
        {12345.678, "E", "1.234568E+004"},
        {12345.0, "e2", "1.23e+004"},
        {9.995, "E2", "1.00E+001"},
        {0.0, "E2", "0.00E+000"},
        {-0.000123, "E1", "-1.2E-004"},
        {12345.0, "E0", "1E+004"},
        // P: times 100, groups, "n %" of the invariant culture.
        {0.123456, "P", "12.35 %"},
        {0.5, "P0", "50 %"},
        {-0.5, "P1", "-50.0 %"},
        {12.345, "P0", "1,235 %"},
        {0.25, "P4", "25.0000 %"},
        // G with a precision; beyond 15 digits the exact binary value shows.
        {123.456, "G4", "123.5"},
        {123456.0, "G3", "1.23E+05"},
        {123456.0, "g3", "1.23e+05"},
        {0.000012345, "G3", "1.23E-05"},
        {0.1, "G17", "0.10000000000000001"},
        {1.0 / 3, "G17", "0.33333333333333331"},
        {5.0, "G0", "5"},
        // R: the shortest text that reads back to the same double.
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {1e16, "R", "1E+16"},
        {12345678901234567.0, "R", "12345678901234568"},
        {123456789012345678.0, "r", "1.2345678901234568E+17"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(NumberFormat, DoubleCustomPatterns) {
    const DoubleCase cases[] = {
        {5.0, "00", "05"},
        {123.0, "00", "123"},
        {1.5, "0.00", "1.50"},
        {1.234, "#.##", "1.23"},
        {1.0, "#.##", "1"},
        {0.5, "#.##", ".5"},
        {0.0, "#.##", ""},
        {0.0, "0.##", "0"},
        {0.1234, "#.##%", "12.34%"},
        {0.00125, "#.##%", ".13%"},
        {1234567.0, "#,0", "1,234,567"},
        {1234567.0, "#,##0.00", "1,234,567.00"},
        {123.0, "#,0", "123"},
        {1.25, "0.#", "1.3"},
        {1.24, "0.#", "1.2"},
        {-1.25, "0.#", "-1.3"},
        {-0.04, "0.#", "0"},
        {2.5, "0", "3"},
        {1500000.0, "0,,.0", "1.5"},
        {1500000.0, "0.0,,", "1500000.0"},  // commas after the point neither scale nor group
        {-5.0, "0;(0)", "(5)"},
        {0.0, "0;(0);zero", "zero"},
        {-0.4, "0;(0);zero", "zero"},
        {5.0, "0;(0);zero", "5"},
        {5.0, "'#'0", "#5"},
        {5.0, "\\#0", "#5"},
        {5.0, "\"x\"0\"y\"", "x5y"},
        {12345.0, "0.###E+000", "1.235E+004"},
        {0.00012, "0.0E0", "1.2E-4"},
        {1234.0, "0.00e+00", "1.23e+03"},
        {0.001234, "0.0\xE2\x80\xB0", "1.2\xE2\x80\xB0"},
        {42.0, "Total: 0", "Total: 42"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
}

// A float cannot simply be widened and formatted as a double: 0.1f would then show as
// 0.100000001490116. "R" finds the shortest digits for a float, while "G9" shows more of its
// binary value.
TEST(NumberFormat, FloatsUseSevenDigits) {
    EXPECT_EQ(NumberFormat::Format(0.1f, ""), "0.1");
    EXPECT_EQ(NumberFormat::Format(1.0f / 3, ""), "0.3333333");
    EXPECT_EQ(NumberFormat::Format(1.23456789e10f, ""), "1.234568E+10");
    EXPECT_EQ(NumberFormat::Format(0.125f, "F2"), "0.13");
    EXPECT_EQ(NumberFormat::Format(3.14159f, "F2"), "3.14");
    EXPECT_EQ(NumberFormat::Format(1.1f, "R"), "1.1");
    EXPECT_EQ(NumberFormat::Format(1.1f, "G9"), "1.10000002");
}

// "D5" counts digits without the sign, so -42 becomes -00042. INT64_MIN is here because its
// magnitude does not fit in int64_t, so plain negation would overflow. "G" uses an exponent once
// the number has more digits than the precision: 12345 stays whole under "G5" but not under "G2".
TEST(NumberFormat, IntegerFormats) {
    struct Case {
        int64_t value;
        const char* format;
        const char* expected;
    } cases[] = {
        {42, "", "42"},
        {-42, "G", "-42"},
        {42, "D5", "00042"},
        {-42, "D5", "-00042"},
        {0, "D", "0"},
        {INT64_MIN, "D", "-9223372036854775808"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
        {1234567, "N0", "1,234,567"},
        {1234567, "N", "1,234,567.00"},
        {42, "F2", "42.00"},
        {12345, "E2", "1.23E+004"},
        {12345, "G2", "1.2E+04"},
        {12345, "G5", "12345"},
        {5, "P", "500.00 %"},
        {5, "00.0", "05.0"},
        {1234567, "#,##0,", "1,235"},
        {-7, "#;minus #", "minus 7"},
        {0, "#", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
    // This value does not fit the int64_t of the table, so it is checked separately.
    EXPECT_EQ(NumberFormat::Format(UINT64_MAX, "N0"), "18,446,744,073,709,551,615");
}

// Thirty nines cannot pass through a double or a 64-bit integer unchanged, so they reveal any
// detour through either. Under "e2" they carry all the way up to 1.00e+030. "D32" adds one zero to
// the 31 digits of the power of ten.
TEST(NumberFormat, BigIntegersFormatWithAllTheirDigits) {
    const BigInteger big = BigInteger::Pow(10, 30);
    EXPECT_EQ(NumberFormat::Format(big, ""), big.ToString());
    EXPECT_EQ(NumberFormat::Format(big, "N0"), "1,000,000,000,000,000,000,000,000,000,000");
    EXPECT_EQ(NumberFormat::Format(-big, "D32"), "-01000000000000000000000000000000");
    EXPECT_EQ(NumberFormat::Format(big - 1, "0"), "999999999999999999999999999999");
    EXPECT_EQ(NumberFormat::Format(big - 1, "#,0"), "999,999,999,999,999,999,999,999,999,999");
    EXPECT_EQ(NumberFormat::Format(big - 1, "e2"), "1.00e+030");
    EXPECT_EQ(NumberFormat::Format(BigInteger::Pow(7, 200), "0.###E+000"), "1.046E+169");
    EXPECT_EQ(NumberFormat::Format(BigInteger(12345), "G3"), "1.23E+04");
    EXPECT_EQ(NumberFormat::Format(BigInteger(0), "0.00"), "0.00");
}

TEST(NumberFormat, UnknownOrWrongSpecifiersThrow) {
    // "D" is a known letter, but only for integers, so 1.5 under it fails like an unknown one.
    EXPECT_THROW(NumberFormat::Format(1.5, "D"), engine::FormatException);
    EXPECT_THROW(NumberFormat::Format(1.5, "Z"), engine::FormatException);
    EXPECT_THROW(NumberFormat::Format(int64_t{255}, "X"), engine::FormatException);
    EXPECT_THROW(NumberFormat::Format(BigInteger(5), "Q2"), engine::FormatException);
    // Three digits after the letter make a custom pattern, not a standard one.
    EXPECT_EQ(NumberFormat::Format(int64_t{5}, "F100"), "F105");
}

}  // namespace
