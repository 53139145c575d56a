#include <gtest/gtest.h>

#include "engine/core/BigInteger.h"
#include "engine/core/Exception.h"

#include <cmath>

using engine::BigInteger;

TEST(BigInteger, ParsesAndPrintsEveryDigit) {
    const char* big = "-123456789012345678901234567890123456789";
    EXPECT_EQ(BigInteger::Parse(big).ToString(), big);
    EXPECT_EQ(BigInteger::Parse("+42"), BigInteger(42));
    for (const char* bad : {"", "-", "1.5", " 1", "1e3", "abc"}) EXPECT_FALSE(BigInteger::TryParse(bad)) << bad;
    EXPECT_THROW(BigInteger::Parse("x"), engine::FormatException);
}

TEST(BigInteger, DivisionTruncatesTowardZero) {
    EXPECT_EQ(BigInteger(-7) / BigInteger(2), BigInteger(-3));
    EXPECT_EQ(BigInteger(-7) % BigInteger(2), BigInteger(-1));
    EXPECT_THROW(BigInteger(1) / BigInteger(0), engine::InvalidOperationException);
}

TEST(BigInteger, DoubleConversionsRoundAndTruncateAsDocumented) {
    EXPECT_EQ(BigInteger::FromDouble(-2.9), BigInteger(-2));
    EXPECT_EQ(BigInteger::FromDouble(1e20).ToString(), "100000000000000000000");
    EXPECT_THROW(BigInteger::FromDouble(NAN), engine::OverflowException);
    EXPECT_EQ(BigInteger::Pow(10, 300).ToDouble(), 1e300);
    EXPECT_TRUE(std::isinf(BigInteger::Pow(10, 400).ToDouble()));
    // 2^53 + 1 rounds to even, not down by truncation.
    EXPECT_EQ((BigInteger::Pow(2, 54) + BigInteger(3)).ToDouble(), 18014398509481988.0);
    EXPECT_EQ((BigInteger::Pow(2, 53) + BigInteger(1)).ToDouble(), 9007199254740992.0);
}

TEST(BigInteger, DigitCountIsExactAtPowersOfTen) {
    EXPECT_EQ(BigInteger(0).DecimalDigitCount(), 1u);
    EXPECT_EQ((BigInteger::Pow(10, 21) - BigInteger(1)).DecimalDigitCount(), 21u);
    EXPECT_EQ(BigInteger::Pow(10, 21).DecimalDigitCount(), 22u);
    EXPECT_EQ(BigInteger(-999).DecimalDigitCount(), 3u);
}
