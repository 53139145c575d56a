#include <gtest/gtest.h>

#include "engine/core/BigInteger.h"
#include "engine/core/Exception.h"

#include <cmath>
#include <random>
#include <string>
#include <thread>
#include <vector>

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

TEST(BigInteger, LeadingDigitsAreExactNearEveryPowerOfTen) {
    for (unsigned long k = 1; k <= 2200; k += (k < 400 ? 1 : 3)) {
        const BigInteger p = BigInteger::Pow(10, k);
        for (const BigInteger& v :
             {p - BigInteger(1), p, p + BigInteger(1), -(p - BigInteger(1)), p * BigInteger(999)}) {
            const std::string s = BigInteger::Abs(v).ToString();
            ASSERT_EQ(v.DecimalDigitCount(), s.size()) << s;
            for (unsigned count : {1u, 3u, 15u, 18u}) {
                const BigInteger::LeadingDigits lead = v.LeadingDecimalDigits(count);
                ASSERT_EQ(lead.digitCount, s.size());
                ASSERT_EQ(std::to_string(lead.digits), s.substr(0, count)) << "k=" << k << " count=" << count;
            }
        }
    }
}

// Amounts grown by decimal factors sit within 1e-16 of a three-digit boundary (1.07 as a double
// is 1.0700000000000000621...), closer than any double estimate can tell: their leading digits
// come from the integer check, which must agree with the written number everywhere.
TEST(BigInteger, LeadingDigitsOfAmountsScaledByDecimalFactorsMatchTheirText) {
    const BigInteger factors[] = {BigInteger::Parse("10700000000000000621"), BigInteger::Parse("9299999999999999822"),
                                  BigInteger::Parse("10699999999999999999"), BigInteger::Parse("12345678901234567890"),
                                  BigInteger::Parse("99999999999999999999")};
    for (unsigned long k = 1; k <= 2200; k += (k < 300 ? 1 : 7)) {
        const BigInteger p = BigInteger::Pow(10, k);
        for (const BigInteger& f : factors) {
            const BigInteger v = p * f / BigInteger::Pow(10, 19);
            const std::string s = v.ToString();
            for (unsigned count : {1u, 3u, 15u, 18u}) {
                const BigInteger::LeadingDigits lead = v.LeadingDecimalDigits(count);
                ASSERT_EQ(lead.digitCount, s.size()) << s;
                ASSERT_EQ(std::to_string(lead.digits), s.substr(0, count)) << "k=" << k << " count=" << count;
            }
        }
    }
}

// Random amounts of every length from 20 to past 4100 digits: each length reads its own entries of
// the tables of powers of ten and their inverses, so a wrong entry anywhere shows here.
TEST(BigInteger, LeadingDigitsOfRandomAmountsOfEveryLengthMatchTheirText) {
    std::mt19937_64 rng(20261229);
    std::string text;
    for (size_t length = 20; length <= 4110; ++length) {
        for (int sample = 0; sample < 3; ++sample) {
            text.assign(length, '0');
            text[0] = static_cast<char>('1' + rng() % 9);
            for (size_t i = 1; i < length; ++i) text[i] = static_cast<char>('0' + rng() % 10);
            const BigInteger v = BigInteger::Parse(text);
            for (unsigned count : {1u, 3u, 15u, 18u}) {
                const BigInteger::LeadingDigits lead = v.LeadingDecimalDigits(count);
                ASSERT_EQ(lead.digitCount, length);
                ASSERT_EQ(std::to_string(lead.digits), text.substr(0, count)) << "length=" << length;
            }
        }
    }
}

TEST(BigInteger, LeadingDigitsOfSmallValuesAndBadCounts) {
    EXPECT_EQ(BigInteger(0).LeadingDecimalDigits(3).digits, 0u);
    EXPECT_EQ(BigInteger(0).LeadingDecimalDigits(3).digitCount, 1u);
    EXPECT_EQ(BigInteger(-42).LeadingDecimalDigits(3).digits, 42u);
    EXPECT_EQ(BigInteger(987654321).LeadingDecimalDigits(4).digits, 9876u);
    const BigInteger max64 = BigInteger::Parse("18446744073709551615");
    EXPECT_EQ(max64.LeadingDecimalDigits(18).digits, 184467440737095516u);
    EXPECT_EQ((max64 + BigInteger(1)).LeadingDecimalDigits(18).digits, 184467440737095516u);
    EXPECT_THROW(BigInteger(5).LeadingDecimalDigits(0), engine::ArgumentException);
    EXPECT_THROW(BigInteger(5).LeadingDecimalDigits(19), engine::ArgumentException);
}

TEST(BigInteger, LeadingDigitsAreExactJustInsideAndOutsideTheEstimatesTolerance) {
    // Values a relative 10^-d away from a digit boundary, d from 5 to 20: the estimate decides the
    // far ones alone and must hand the near ones to the exact path, at every magnitude (also past
    // the cached powers of ten).
    for (unsigned long k : {25ul, 64ul, 300ul, 1000ul, 2200ul, 4100ul}) {
        for (unsigned long d = 5; d <= 20; ++d) {
            const BigInteger step = BigInteger::Pow(10, k - d);
            for (const BigInteger& boundary :
                 {BigInteger::Pow(10, k), BigInteger::Pow(10, k - 3) * BigInteger(124)}) {
                for (const BigInteger& v :
                     {boundary - step, boundary + step, boundary - step * BigInteger(3)}) {
                    const std::string s = v.ToString();
                    const BigInteger::LeadingDigits lead = v.LeadingDecimalDigits(3);
                    ASSERT_EQ(lead.digitCount, s.size()) << "k=" << k << " d=" << d;
                    ASSERT_EQ(std::to_string(lead.digits), s.substr(0, 3)) << "k=" << k << " d=" << d;
                    ASSERT_EQ(v.DecimalDigitCount(), s.size());
                }
            }
        }
    }
}

// GMP's blocks are kept per thread and handed to the next integer of the same size; values made
// in kept blocks, over every kept size and past it, on threads that end, must stay exact (and a
// block left behind by an ended thread shows as a leak in the sanitizer build).
TEST(BigInteger, IntegersInReusedBlocksStayExactOnEveryThread) {
    auto work = [](unsigned seed) {
        std::mt19937_64 rng(seed);
        for (int round = 0; round < 300; ++round) {
            const int digits = 1 + static_cast<int>(rng() % 700);
            std::string text;
            for (int i = 0; i < digits; ++i) text.push_back(static_cast<char>('1' + rng() % 9));
            const engine::BigInteger a = engine::BigInteger::Parse(text);
            const engine::BigInteger square = a * a;
            // (a + 1)^2 - a^2 - 2a == 1, through temporaries of many sizes.
            if ((a + 1) * (a + 1) - square - a - a != engine::BigInteger(1)) return false;
            if (square / a != a || (square % a).Sign() != 0) return false;
            if (a.ToString() != text) return false;
        }
        return true;
    };
    EXPECT_TRUE(work(1));
    std::vector<std::thread> threads;
    std::vector<int> results(4, 0);
    for (unsigned t = 0; t < 4; ++t) threads.emplace_back([&, t] { results[t] = work(10 + t) ? 1 : 0; });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(results, std::vector<int>(4, 1));
}
