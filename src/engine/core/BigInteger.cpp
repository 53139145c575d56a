#include "engine/core/BigInteger.h"

#include "engine/core/Exception.h"

#include <cmath>
#include <limits>

namespace engine {

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i == text.size()) return std::nullopt;
    for (size_t j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9') return std::nullopt;
    std::string digits(text[0] == '+' ? text.substr(1) : text);
    BigInteger out;
    if (out.v_.set_str(digits, 10) != 0) return std::nullopt;
    return out;
}

BigInteger BigInteger::Parse(std::string_view text) {
    auto v = TryParse(text);
    if (!v) throw FormatException("The value could not be parsed as an integer: \"" + std::string(text) + "\"");
    return *v;
}

BigInteger BigInteger::FromDouble(double value) {
    if (!std::isfinite(value)) throw OverflowException("Value was either too large or too small for a BigInteger.");
    BigInteger out;
    mpz_set_d(out.v_.get_mpz_t(), value);  // truncates toward zero
    return out;
}

std::string BigInteger::ToString() const { return v_.get_str(10); }

double BigInteger::ToDouble() const {
    // mpz_get_d truncates and wraps beyond the double range; round to nearest through a float
    // with enough precision instead.
    size_t bits = mpz_sizeinbase(v_.get_mpz_t(), 2);
    if (bits > 1024) return Sign() < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (bits <= 53) return mpz_get_d(v_.get_mpz_t());
    // Keep 53 significant bits, a rounding bit and a sticky bit, then let the hardware round once
    // (mpz_get_d would truncate).
    mpz_class a = abs(v_);
    size_t shift = bits > 55 ? bits - 55 : 0;
    mpz_class top = a >> shift;
    mpz_class rest = a - (top << shift);
    unsigned long t = top.get_ui();
    if (rest != 0) t |= 1;
    double d = std::ldexp(static_cast<double>(t), static_cast<int>(shift));
    return Sign() < 0 ? -d : d;
}

bool BigInteger::FitsInt64() const {
    static const mpz_class lo("-9223372036854775808"), hi("9223372036854775807");
    return v_ >= lo && v_ <= hi;
}

int64_t BigInteger::ToInt64() const {
    if (!FitsInt64()) throw OverflowException("Value was either too large or too small for an Int64.");
    return static_cast<int64_t>(v_.get_si());
}

size_t BigInteger::DecimalDigitCount() const {
    if (IsZero()) return 1;
    // mpz_sizeinbase may overstate by one for base 10; check against the power of ten.
    size_t n = mpz_sizeinbase(v_.get_mpz_t(), 10);
    mpz_class a = abs(v_), p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, n - 1);
    return a < p ? n - 1 : n;
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned long exponent) {
    BigInteger out;
    mpz_pow_ui(out.v_.get_mpz_t(), base.v_.get_mpz_t(), exponent);
    return out;
}

BigInteger BigInteger::Abs(const BigInteger& value) { return BigInteger(mpz_class(abs(value.v_))); }

BigInteger& BigInteger::operator/=(const BigInteger& o) {
    if (o.IsZero()) throw InvalidOperationException("Attempted to divide by zero.");
    mpz_tdiv_q(v_.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& o) {
    if (o.IsZero()) throw InvalidOperationException("Attempted to divide by zero.");
    mpz_tdiv_r(v_.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
    return *this;
}

size_t BigInteger::Hash() const {
    size_t h = static_cast<size_t>(sgn(v_)) * 0x9e3779b97f4a7c15ull;
    mpz_srcptr z = v_.get_mpz_t();
    size_t n = mpz_size(z);
    for (size_t i = 0; i < n; ++i) h = (h ^ mpz_getlimbn(z, static_cast<mp_size_t>(i))) * 0x100000001b3ull;
    return h;
}

}  // namespace engine
