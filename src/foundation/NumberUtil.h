#pragma once

#include "engine/core/BigInteger.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ranges>
#include <string>
#include <string_view>

namespace plyfold {

// Arithmetic and display of amounts. Amounts are big integers; multipliers that must combine
// with them exactly are fixed point with ten decimals (SCALE stands for 1.0). Every division
// truncates toward zero. Stateless: safe from any thread.
class NumberUtil {
public:
    static constexpr int64_t SCALE = 10'000'000'000;
    // SCALE as a big integer, made on first use.
    static const engine::BigInteger& SCALEBIGINT();

    // a * d exactly (d split into its integer mantissa and power of two), truncated toward zero.
    // A NaN or infinite d throws engine::OverflowException "Scalar is NaN or infinite".
    static engine::BigInteger Scale(const engine::BigInteger& a, double d);
    static engine::BigInteger Scale(const engine::BigInteger& a, float s) {
        return Scale(a, static_cast<double>(s));
    }

    // a * M^pow / SCALE^pow with M = the multiplier as the float holds it, times 1e10 and
    // truncated (so 1.1f is 11000000238, not 11000000000). One division at the end. A negative
    // pow throws engine::ArgumentOutOfRangeException.
    static engine::BigInteger ScaleByPowOf(const engine::BigInteger& a, float multiplier, int pow);

    // A fixed-point value as a whole percentage, truncated: 0.257 gives 25.
    static engine::BigInteger ToPercentage(const engine::BigInteger& a);
    // A fixed-point value as a plain multiplier.
    static float ToMultiplierValue(const engine::BigInteger& a);

    // The sum of any sequence of amounts; 0 for an empty one.
    template <class R>
    static engine::BigInteger Sum(const R& values) {
        engine::BigInteger total;
        for (const engine::BigInteger& v : values) total += v;
        return total;
    }
    static engine::BigInteger Sum(std::initializer_list<engine::BigInteger> values) {
        engine::BigInteger total;
        for (const engine::BigInteger& v : values) total += v;
        return total;
    }

    // Decimal digits of |a|; 1 for zero.
    static size_t GetNumbeOfDigit(const engine::BigInteger& a) { return a.DecimalDigitCount(); }

    // The display form of an amount: below 1000, and every negative amount, the plain number (in
    // `format` when one is given); otherwise three significant digits, truncated, with the point
    // after the highest group of three and no trailing zeros, and the group's suffix: "a" (10^3)
    // to "z" (10^78), "aa" (10^81) to "zz" (10^2106), then "+" and the group index. With a
    // format, the number part is the double shown formatted by it ("0" drops the decimals).
    static std::string ToFriendlyString(const engine::BigInteger& a, std::string_view format = {});
    // Fixed point with two decimals ("F2"). Only for real floats, so that an integer amount never
    // picks this overload.
    template <std::same_as<float> F>
    static std::string ToFriendlyString(F f) {
        return FloatText(f);
    }
    // Below 1000 (negatives included) the plain number; otherwise the "e2" scientific form,
    // such as "1.23e+004".
    static std::string ToScientificString(const engine::BigInteger& a);

private:
    static std::string FloatText(float f);
};

}  // namespace plyfold
