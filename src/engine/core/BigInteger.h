#pragma once

#include <gmpxx.h>

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Arbitrary-precision signed integer: every amount of money in the game is one. A thin value type
// over GMP; division truncates toward zero, as the amounts' C#-style arithmetic expects.
class BigInteger {
public:
    BigInteger() = default;
    BigInteger(int value) : v_(static_cast<long>(value)) {}                  // NOLINT(implicit)
    BigInteger(long value) : v_(value) {}                                     // NOLINT(implicit)
    BigInteger(long long value) : v_(static_cast<long>(value)) {}             // NOLINT(implicit)
    BigInteger(unsigned value) : v_(static_cast<unsigned long>(value)) {}     // NOLINT(implicit)
    BigInteger(unsigned long value) : v_(value) {}                            // NOLINT(implicit)
    BigInteger(unsigned long long value) : v_(static_cast<unsigned long>(value)) {}  // NOLINT(implicit)
    explicit BigInteger(const mpz_class& value) : v_(value) {}
    explicit BigInteger(mpz_class&& value) : v_(std::move(value)) {}

    // Decimal text with an optional leading sign; surrounding blanks are not accepted.
    static std::optional<BigInteger> TryParse(std::string_view text);
    // Throws engine::FormatException on text that is not a decimal integer.
    static BigInteger Parse(std::string_view text);
    // The integer part of a finite double (truncated toward zero); throws OverflowException on
    // NaN or infinity.
    static BigInteger FromDouble(double value);

    std::string ToString() const;
    // Nearest double; +/-infinity beyond the double range.
    double ToDouble() const;
    // Fits a signed 64-bit integer.
    bool FitsInt64() const;
    // The value as int64; throws OverflowException when it does not fit.
    int64_t ToInt64() const;

    int Sign() const { return sgn(v_); }
    bool IsZero() const { return sgn(v_) == 0; }
    bool IsOne() const { return v_ == 1; }
    // Number of decimal digits of |value| (1 for zero), exactly.
    size_t DecimalDigitCount() const;

    struct LeadingDigits {
        uint64_t digits;    // the leading digits of |value| as an integer (all of it when it is shorter)
        size_t digitCount;  // DecimalDigitCount()
    };
    // The first `count` (1 to 18) decimal digits of |value|, exactly, without writing the whole
    // number out: amounts are shown by their leading digits, and huge ones are shown every frame.
    // Throws ArgumentException for a count outside 1 to 18.
    LeadingDigits LeadingDecimalDigits(unsigned count) const;

    static BigInteger Pow(const BigInteger& base, unsigned long exponent);
    static BigInteger Abs(const BigInteger& value);
    static BigInteger Min(const BigInteger& a, const BigInteger& b) { return a < b ? a : b; }
    static BigInteger Max(const BigInteger& a, const BigInteger& b) { return a < b ? b : a; }

    const mpz_class& mpz() const { return v_; }
    mpz_class& mpz() { return v_; }

    BigInteger& operator+=(const BigInteger& o) { v_ += o.v_; return *this; }
    BigInteger& operator-=(const BigInteger& o) { v_ -= o.v_; return *this; }
    BigInteger& operator*=(const BigInteger& o) { v_ *= o.v_; return *this; }
    // Truncating division; division by zero throws engine::InvalidOperationException
    // (the platform's divide-by-zero failure).
    BigInteger& operator/=(const BigInteger& o);
    BigInteger& operator%=(const BigInteger& o);

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }
    BigInteger operator-() const { return BigInteger(mpz_class(-v_)); }

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return cmp(a.v_, b.v_) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        int c = cmp(a.v_, b.v_);
        return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }

    size_t Hash() const;

private:
    mpz_class v_;
};

}  // namespace engine

template <>
struct std::hash<engine::BigInteger> {
    size_t operator()(const engine::BigInteger& v) const { return v.Hash(); }
};
