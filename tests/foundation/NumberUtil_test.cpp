/*
 * Tests the display texts and exact arithmetic for very large amounts held in BigInteger. The
 * friendly text shows up to three leading digits, truncated, and a suffix for the power of a
 * thousand. Scaling by a double must give the exact product truncated toward zero, however large
 * the amount or small the factor. Fixed examples cover the edges, and broad sweeps compare the
 * results with slower, simpler calculations: one from decimal text, the other through GMP. Random
 * inputs use fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include "engine/core/BigInteger.h"
#include "engine/core/Exception.h"
#include "engine/text/NumberFormat.h"
#include "foundation/NumberUtil.h"

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using engine::BigInteger;
using plyfold::NumberUtil;

namespace {

BigInteger Pow10(unsigned long k) {
    return BigInteger::Pow(10, k);
}

// The suffixes run from a to z for 10^3 to 10^78, then from aa to zz up to 10^2106, and after that
// the group number follows a plus sign. Digits are cut, never rounded, so 999999 stays 999a and
// does not become 1b. Negative amounts are written out in full at any size.
TEST(NumberUtil, FriendlyTextExamples) {
    struct Case {
        BigInteger amount;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {-5000, "-5000"},
        {-Pow10(30), "-1000000000000000000000000000000"},
        {1000, "1a"},
        {1234, "1.23a"},
        {1999, "1.99a"},
        {12345, "12.3a"},
        {123456, "123a"},
        {999999, "999a"},
        {1000000, "1b"},
        {1200000, "1.2b"},
        {1234567, "1.23b"},
        {1010000, "1.01b"},
        {Pow10(21) - 1, "999f"},
        {Pow10(21), "1g"},
        {Pow10(78), "1z"},
        {Pow10(80), "100z"},
        {Pow10(81) - 1, "999z"},
        {Pow10(81), "1aa"},
        {Pow10(84), "1ab"},
        {Pow10(156), "1az"},
        {Pow10(159), "1ba"},
        {Pow10(2106), "1zz"},
        {Pow10(2108), "100zz"},
        {Pow10(2109) - 1, "999zz"},
        {Pow10(2109), "1+702"},
        {Pow10(2112) * 45, "45+703"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberUtil::ToFriendlyString(c.amount), c.expected) << c.amount.ToString();
}

TEST(NumberUtil, FriendlyTextWithAFormatFormatsTheShownNumber) {
    EXPECT_EQ(NumberUtil::ToFriendlyString(1234, "0"), "1a");
    // Without a format the same amount reads 1.99a, as cutting is the only step then.
    EXPECT_EQ(NumberUtil::ToFriendlyString(1999, "0"), "2a");  // the format rounds the truncated 1.99
    EXPECT_EQ(NumberUtil::ToFriendlyString(12345, "0.00"), "12.30a");
    EXPECT_EQ(NumberUtil::ToFriendlyString(999, "0.0"), "999.0");
    EXPECT_EQ(NumberUtil::ToFriendlyString(-5000, "N0"), "-5,000");
    EXPECT_EQ(NumberUtil::ToFriendlyString(Pow10(81), "0.00"), "1.00aa");
}

// The number part as the platform's general double text prints lead / 10^(3 - wholeDigits), the
// suffix from the digit count: both read off the decimal text of the amount.
std::string ReferenceFriendly(const BigInteger& amount) {
    // Traced for 1234567: seven digits give b = 6, whole = 1 and rest "23", and group = 1 is the
    // letter b, so the text is 1.23b.
    std::string s = amount.ToString();
    if (amount.Sign() < 0 || s.size() <= 3) return s;
    size_t b = s.size() - 1;
    size_t whole = b % 3 + 1;
    std::string text = s.substr(0, whole);
    // Takes what is missing to three digits; it is empty when all three stand before the point.
    std::string rest = s.substr(whole, 3 - whole);
    while (!rest.empty() && rest.back() == '0') rest.pop_back();
    // The point appears only if digits remain after the zeros are dropped: 1000 gives 1a, while
    // 1010000 keeps its inner zero as 1.01b.
    if (!rest.empty()) text += "." + rest;
    size_t group = b / 3 - 1;
    if (group < 26) return text + static_cast<char>('a' + group);
    // The first letter is shifted by one because the single letters use up groups 0 to 25: group
    // 26 gives aa, and group 701, with 701 / 26 = 26 and 701 % 26 = 25, gives zz.
    if (group < 702)
        return text + static_cast<char>('a' + group / 26 - 1) + static_cast<char>('a' + group % 26);
    return text + "+" + std::to_string(group);
}

TEST(NumberUtil, FriendlyTextIsExactAtEveryDigitBoundary) {
    // The upper bound lies beyond 10^2109, where the numbered suffixes begin.
    for (unsigned long k = 3; k <= 2200; ++k) {
        const BigInteger p = Pow10(k);
        // The values sit where a digit count or a leading digit is about to change. For k = 3, p *
        // 101 - 1 is 100999, which must show 100 and not round up to 101.
        for (const BigInteger& v : {p - 1, p, p + 1, p * 999, p * 1000 - 1, p * 1000 + 1, p * 101 - 1}) {
            ASSERT_EQ(NumberUtil::ToFriendlyString(v), ReferenceFriendly(v)) << "k=" << k;
            ASSERT_EQ(NumberUtil::GetNumbeOfDigit(v), v.ToString().size()) << "k=" << k;
        }
    }
}

// An amount of one to `maxLimbs` random 64-bit limbs.
mpz_class RandomAmount(std::mt19937_64& rng, unsigned long maxLimbs) {
    mpz_class z;
    const auto limbs = 1 + rng() % maxLimbs;
    // The limb goes through decimal text because mpz_class has no constructor for long long, and
    // the width of unsigned long differs between platforms.
    for (unsigned long j = 0; j < limbs; ++j) z = (z << 64) + mpz_class(std::to_string(rng()));
    return z;
}

TEST(NumberUtil, FriendlyTextMatchesTheDecimalTextOfRandomAmounts) {
    std::mt19937_64 rng(20240301);
    for (int i = 0; i < 4000; ++i) {
        // 120 limbs are 7680 bits or about 2312 digits, so the largest amounts also reach the
        // numbered suffixes.
        mpz_class z = RandomAmount(rng, 120);
        // Shortens the number by up to 63 bits; otherwise the lengths would cluster just below
        // multiples of 64 bits.
        z >>= static_cast<mp_bitcnt_t>(rng() % 64);
        const BigInteger v(z);
        ASSERT_EQ(NumberUtil::ToFriendlyString(v), ReferenceFriendly(v)) << v.ToString();
    }
}

TEST(NumberUtil, DirectNumberTextEqualsTheGeneralDoubleText) {
    // The unformatted form writes the digits itself; it must read exactly as the double would.
    for (int lead = 100; lead <= 999; ++lead) {
        for (unsigned long k : {3ul, 4ul, 5ul}) {
            // For k = 3, 4, 5 this gives 3, 1 and 2 digits before the point, so lead = 123 reads
            // 123a, 1.23b and 12.3b.
            const size_t whole = (k + 2) % 3 + 1;
            const std::string number =
                engine::NumberFormat::Format(lead / std::pow(10.0, static_cast<double>(3 - whole)), "");
            ASSERT_EQ(NumberUtil::ToFriendlyString(Pow10(k) * lead), number + (k == 3 ? "a" : "b")) << lead;
        }
    }
}

TEST(NumberUtil, ScaleIsTheExactProductTruncatedTowardZero) {
    EXPECT_EQ(NumberUtil::Scale(7, 0.5), BigInteger(3));
    // Tells truncation from flooring: -3.5 has to become -3, not -4.
    EXPECT_EQ(NumberUtil::Scale(-7, 0.5), BigInteger(-3));
    EXPECT_EQ(NumberUtil::Scale(7, -0.5), BigInteger(-3));
    EXPECT_EQ(NumberUtil::Scale(123, 1.0), BigInteger(123));
    EXPECT_EQ(NumberUtil::Scale(123, -0.0), BigInteger(0));
    EXPECT_EQ(NumberUtil::Scale(123, 0.0), BigInteger(0));
    EXPECT_EQ(NumberUtil::Scale(10, 1e-300), BigInteger(0));
    EXPECT_EQ(NumberUtil::Scale(3, std::ldexp(1.0, 60)), BigInteger(3) * BigInteger::Pow(2, 60));
    // 0.1 is 3602879701896397 / 2^55 exactly, 0.1f is 13421773 / 2^27.
    const BigInteger a = BigInteger::Pow(2, 1024) + BigInteger(12345);
    // The amount is above the largest finite double, so the calculation cannot take the amount
    // through a double.
    EXPECT_EQ(NumberUtil::Scale(a, 0.1), a * BigInteger(3602879701896397ll) / BigInteger::Pow(2, 55));
    // The expected value is divided while positive and negated afterwards, so it truncates toward
    // zero.
    EXPECT_EQ(NumberUtil::Scale(-a, 0.1), -(a * BigInteger(3602879701896397ll) / BigInteger::Pow(2, 55)));
    EXPECT_EQ(NumberUtil::Scale(a, 0.1f), a * BigInteger(13421773) / BigInteger::Pow(2, 27));
    EXPECT_EQ(NumberUtil::Scale(Pow10(30), 1.5), Pow10(30) * 3 / 2);
    // 1e20 is held exactly by a double, since 5^20 is below 2^53, so the product is exact.
    EXPECT_EQ(NumberUtil::Scale(Pow10(30), 1e20), Pow10(50));
    // Subnormal factors: the smallest is 2^-1074, the largest (2^52 - 1) * 2^-1074.
    const double tiny = std::numeric_limits<double>::denorm_min();
    const BigInteger unit = BigInteger::Pow(2, 1074);
    EXPECT_EQ(NumberUtil::Scale(unit * 3, tiny), BigInteger(3));
    // The exact product is slightly below -3, and flooring would give -4.
    EXPECT_EQ(NumberUtil::Scale(-(unit * 3 + 1), tiny), BigInteger(-3));
    EXPECT_EQ(NumberUtil::Scale(unit - 1, tiny), BigInteger(0));
    const double bigSubnormal = std::numeric_limits<double>::min() - tiny;
    EXPECT_EQ(NumberUtil::Scale(unit, bigSubnormal), BigInteger::Pow(2, 52) - 1);
    EXPECT_EQ(NumberUtil::Scale(unit, -bigSubnormal), -(BigInteger::Pow(2, 52) - 1));
    EXPECT_EQ(NumberUtil::Scale(BigInteger(1), std::numeric_limits<double>::max()),
              (BigInteger::Pow(2, 53) - 1) * BigInteger::Pow(2, 971));

    for (double bad :
         {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        // Written as try and catch because the message is checked as well as the type.
        try {
            NumberUtil::Scale(BigInteger(1), bad);
            ADD_FAILURE() << "no exception for " << bad;
        } catch (const engine::OverflowException& e) {
            EXPECT_STREQ(e.what(), "Scalar is NaN or infinite");
        }
    }
}

// Amounts of one to forty limbs by factors whose shifts drop no limb, some, all but one and all,
// with and without bits: each product must be the exact one truncated toward zero.
TEST(NumberUtil, ScaleOfRandomAmountsIsTheExactTruncatedProduct) {
    std::mt19937_64 rng(20261229);
    for (int i = 0; i < 20000; ++i) {
        mpz_class z = RandomAmount(rng, 40);
        if (rng() % 2) z = -z;
        // A mantissa of 1 to 53 bits and a power of two from -1200 to 60 (subnormal factors too).
        const uint64_t mantissa = (rng() >> (11 + rng() % 53)) | 1;
        const int power = static_cast<int>(rng() % 1261) - 1200;
        const double d = std::ldexp(static_cast<double>(mantissa), power) * (rng() % 2 ? -1.0 : 1.0);
        // The smallest powers underflow to zero, and those rounds are skipped.
        if (d == 0 || !std::isfinite(d)) continue;
        int e = 0;
        // The factor is read back from d, not taken from mantissa and power, because ldexp may
        // have rounded a subnormal result.
        const double m = std::frexp(std::fabs(d), &e);  // |d| = m * 2^e, m in [0.5, 1)
        // m has at most 53 significant bits, so m * 2^53 is a whole number and nothing is lost.
        // For d = 0.5 it is 2^52 and shift is 53, which halves z.
        mpz_class exact = z * mpz_class(std::to_string(static_cast<uint64_t>(std::ldexp(m, 53))));
        if (d < 0) exact = -exact;
        const long shift = 53 - e;
        // The division must truncate; the >> operator of mpz_class floors, which would differ for
        // negative products.
        if (shift > 0)
            mpz_tdiv_q_2exp(exact.get_mpz_t(), exact.get_mpz_t(), static_cast<mp_bitcnt_t>(shift));
        else
            exact <<= static_cast<mp_bitcnt_t>(-shift);
        ASSERT_EQ(NumberUtil::Scale(BigInteger(z), d), BigInteger(exact)) << z.get_str() << " * " << d;
    }
}

TEST(NumberUtil, ScaleByPowOfUsesTheFloatAsItIsHeld) {
    // A factor of 1 must leave the amount unchanged at any power, including its last digit.
    for (int pow = 0; pow <= 40; ++pow)
        ASSERT_EQ(NumberUtil::ScaleByPowOf(Pow10(25) + 7, 1.0f, pow), Pow10(25) + 7);
    EXPECT_EQ(NumberUtil::ScaleByPowOf(Pow10(10), 1.1f, 1), BigInteger(11000000238ll));
    // This is exactly 11000000238 squared, so the factor enters with ten decimals, as
    // 1.1000000238. The full float value, 1.10000002384..., would give 1210000052452... instead.
    EXPECT_EQ(NumberUtil::ScaleByPowOf(Pow10(20), 1.1f, 2), BigInteger::Parse("121000005236000056644"));
    EXPECT_EQ(NumberUtil::ScaleByPowOf(3, 0.5f, 1), BigInteger(1));
    EXPECT_EQ(NumberUtil::ScaleByPowOf(-3, 0.5f, 1), BigInteger(-1));
    EXPECT_EQ(NumberUtil::ScaleByPowOf(12345, 7.5f, 0), BigInteger(12345));
    // The developer menu's check: one division at the end keeps every digit that matters.
    EXPECT_EQ(engine::NumberFormat::Format(NumberUtil::ScaleByPowOf(10, 1.2f, 2000), "0.###E+000"),
              "2.304E+159");
    // A negative power and a NaN factor fail with different exception types.
    EXPECT_THROW(NumberUtil::ScaleByPowOf(1, 1.1f, -1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(NumberUtil::ScaleByPowOf(1, std::nanf(""), 1), engine::OverflowException);
}

TEST(NumberUtil, FixedPointHelpersSumsAndDigitCounts) {
    EXPECT_EQ(NumberUtil::SCALEBIGINT(), BigInteger(NumberUtil::SCALE));
    // The exact share for a SCALE of 10^10 is 25.7 percent, cut toward zero for both signs.
    EXPECT_EQ(NumberUtil::ToPercentage(2'570'000'000), BigInteger(25));
    EXPECT_EQ(NumberUtil::ToPercentage(-2'570'000'000), BigInteger(-25));
    EXPECT_EQ(NumberUtil::ToMultiplierValue(NumberUtil::SCALE / 4), 0.25f);
    EXPECT_EQ(NumberUtil::ToMultiplierValue(NumberUtil::SCALE * 3), 3.0f);

    EXPECT_EQ(NumberUtil::Sum(std::vector<BigInteger>{}), BigInteger(0));
    EXPECT_EQ(NumberUtil::Sum(std::vector<BigInteger>{1, -2, Pow10(30)}), Pow10(30) - 1);
    EXPECT_EQ(NumberUtil::Sum({BigInteger(4), BigInteger(5)}), BigInteger(9));

    // Zero counts as one digit, and the minus sign below is not counted.
    EXPECT_EQ(NumberUtil::GetNumbeOfDigit(0), 1u);
    EXPECT_EQ(NumberUtil::GetNumbeOfDigit(-999), 3u);
    EXPECT_EQ(NumberUtil::GetNumbeOfDigit(Pow10(2000)), 2001u);
}

TEST(NumberUtil, FloatAndScientificTexts) {
    EXPECT_EQ(NumberUtil::ToFriendlyString(2.5f), "2.50");
    // 0.125 is an exact half and goes up, away from zero.
    EXPECT_EQ(NumberUtil::ToFriendlyString(0.125f), "0.13");
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ(NumberUtil::ToFriendlyString(-0.001f), "0.00");
    EXPECT_EQ(NumberUtil::ToFriendlyString(1234.5f), "1234.50");

    EXPECT_EQ(NumberUtil::ToScientificString(999), "999");
    EXPECT_EQ(NumberUtil::ToScientificString(-5000), "-5000");
    EXPECT_EQ(NumberUtil::ToScientificString(1000), "1.00e+003");
    EXPECT_EQ(NumberUtil::ToScientificString(123456), "1.23e+005");
    // Unlike the friendly text this form rounds: 9.995 becomes 10.00, which carries into the
    // exponent and gives 1.00e+004.
    EXPECT_EQ(NumberUtil::ToScientificString(9995), "1.00e+004");
    EXPECT_EQ(NumberUtil::ToScientificString(Pow10(300) * 4567), "4.57e+303");
}

}  // namespace
