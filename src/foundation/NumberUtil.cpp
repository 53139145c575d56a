#include "foundation/NumberUtil.h"

#include "engine/core/BigIntegerMemory.h"
#include "engine/core/Exception.h"
#include "engine/text/NumberFormat.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace plyfold {

using engine::BigInteger;

const BigInteger& NumberUtil::SCALEBIGINT() {
    static const BigInteger scale(SCALE);
    return scale;
}

BigInteger NumberUtil::Scale(const BigInteger& a, double d) {
    if (!std::isfinite(d)) throw engine::OverflowException("Scalar is NaN or infinite");
    // Every path returns this one object, so it is built in the caller's place: a second object
    // moved out at the end cost GMP two more calls, a fifth of a scaled label.
    BigInteger p;
    const auto bits = std::bit_cast<uint64_t>(d);
    if ((bits & ~(uint64_t{1} << 63)) == 0) return p;
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    int exponent = -1074;  // subnormal
    if (biased != 0) {
        mantissa |= uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    const int zeros = std::countr_zero(mantissa);
    mantissa >>= zeros;
    exponent += zeros;

    static_assert(sizeof(unsigned long) >= sizeof(uint64_t), "the mantissa goes to GMP as one unsigned long");
    static_assert(GMP_NUMB_BITS == 64 && sizeof(mp_limb_t) == sizeof(uint64_t), "the mantissa is one limb");
    mpz_srcptr src = a.mpz().get_mpz_t();
    const mp_size_t n = static_cast<mp_size_t>(mpz_size(src));
    if (n == 0) return p;
    mpz_ptr z = p.mpz().get_mpz_t();
    // The sign bit rather than a floating comparison, whose flag the compiler kept on the stack.
    const bool negative = (src->_mp_size < 0) != ((bits >> 63) != 0);
    if (exponent >= 0) {
        mpz_mul_ui(z, src, static_cast<unsigned long>(mantissa));
        mpz_mul_2exp(z, z, static_cast<mp_bitcnt_t>(exponent));
        if (mpz_sgn(z) != 0 && (mpz_sgn(z) < 0) != negative) mpz_neg(z, z);
        return p;
    }
    // The common case (factors such as 1.07): the magnitude times the mantissa, shifted right, in
    // one buffer of the final size; a right shift of the magnitude truncates toward zero.
    const auto shift = static_cast<uint64_t>(-exponent);
    const auto dropLimbs = static_cast<mp_size_t>(shift / 64);
    const auto dropBits = static_cast<unsigned>(shift % 64);
    if (dropLimbs > n) return p;
    // The limbs are reached through the integer's fields rather than GMP's accessor calls: at
    // a few limbs those calls cost as much as the arithmetic.
    engine::BigIntegerMemory::Reserve(z, n + 1);
    mp_limb_t* r = z->_mp_d;
    r[n] = mpn_mul_1(r, src->_mp_d, n, static_cast<mp_limb_t>(mantissa));
    mp_size_t size = n + 1 - dropLimbs;
    if (dropBits != 0) {
        // A plain loop, which the compiler turns into vector shifts: GMP's own shift took a
        // quarter longer, on the path of every scaled label. In place, front to back, each limb
        // is read before it is overwritten. Two rounds of vector shifts per pass of the loop: a
        // tenth off scaling a thousand-bit amount.
        const unsigned back = 64 - dropBits;
        const mp_limb_t* from = r + dropLimbs;
#pragma GCC unroll 2
        for (mp_size_t i = 0; i + 1 < size; ++i) r[i] = (from[i] >> dropBits) | (from[i + 1] << back);
        r[size - 1] = from[size - 1] >> dropBits;
    } else if (dropLimbs != 0) {
        mpn_copyi(r, r + dropLimbs, size);
    }
    while (size > 0 && r[size - 1] == 0) --size;
    z->_mp_size = static_cast<int>(negative ? -size : size);
    return p;
}

BigInteger NumberUtil::ScaleByPowOf(const BigInteger& a, float multiplier, int pow) {
    if (pow < 0)
        throw engine::ArgumentOutOfRangeException("The number must be greater than or equal to zero.");
    if (pow == 0) return a;
    BigInteger m = BigInteger::FromDouble(static_cast<double>(multiplier) * 1e10);
    const auto p = static_cast<unsigned long>(pow);
    return a * BigInteger::Pow(m, p) / BigInteger::Pow(SCALEBIGINT(), p);
}

BigInteger NumberUtil::ToPercentage(const BigInteger& a) {
    return a * BigInteger(100) / SCALEBIGINT();
}

float NumberUtil::ToMultiplierValue(const BigInteger& a) {
    return static_cast<float>(a.ToDouble() / 1e10);
}

namespace {

// Writes the suffix of the b-th power of ten's group of three (b = digits - 1, at least 3) at
// `out`; returns the end.
char* WriteSuffix(char* out, size_t b) {
    const size_t group = b / 3 - 1;
    if (b <= 80) {
        *out++ = static_cast<char>('a' + group);
    } else if (b <= 2108) {
        *out++ = static_cast<char>(96 + group / 26);
        *out++ = static_cast<char>('a' + group % 26);
    } else {
        *out++ = '+';
        char digits[24];
        char* d = digits + sizeof digits;
        size_t g = group;
        do {
            *--d = static_cast<char>('0' + g % 10);
            g /= 10;
        } while (g != 0);
        while (d != digits + sizeof digits) *out++ = *d++;
    }
    return out;
}

// The string of a text of a few characters. A copy whose length is known only at run time is a
// library call, which cost a sixth of a label; each length here copies in place.
std::string ShortText(const char* text, size_t length) {
    switch (length) {
        case 2: return std::string(text, 2);
        case 3: return std::string(text, 3);
        case 4: return std::string(text, 4);
        case 5: return std::string(text, 5);
        case 6: return std::string(text, 6);
        default: return std::string(text, length);
    }
}

// The shown number (one, two or three whole digits of `lead`) in the given format, with the
// suffix of the b-th power of ten. Out of line, as every helper off the path without a format, so
// that the common path keeps a small frame.
[[gnu::noinline]] std::string FormattedFriendlyText(uint64_t lead, size_t b, std::string_view format) {
    constexpr double kDivisors[3] = {100.0, 10.0, 1.0};
    const double shown = static_cast<double>(lead) / kDivisors[b % 3];
    std::string out = engine::NumberFormat::Format(shown, format);
    char suffix[32];
    out.append(suffix, static_cast<size_t>(WriteSuffix(suffix, b) - suffix));
    return out;
}

[[gnu::noinline]] std::string PlainText(const BigInteger& a, std::string_view format) {
    return engine::NumberFormat::Format(a, format);
}

// `text` holds the number part (`length` characters); the suffix of the b-th power of ten goes
// after it.
[[gnu::noinline]] std::string TextWithSuffix(char* text, size_t length, size_t b) {
    return std::string(text, static_cast<size_t>(WriteSuffix(text + length, b) - text));
}

// The digits 00 to 99, two characters each.
constexpr char kTwoDigits[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace

std::string NumberUtil::ToFriendlyString(const BigInteger& a, std::string_view format) {
    // The digit count comes exactly from the integer: a count taken from a rounded logarithm is
    // one too high just below a power of ten (10^21 - 1 would show as "0.99g" instead of "999f").
    if (a.Sign() < 0) return PlainText(a, format);
    const BigInteger::LeadingDigits lead = a.LeadingDecimalDigits(3);
    if (lead.digitCount <= 3) return PlainText(a, format);
    const size_t b = lead.digitCount - 1;
    if (!format.empty()) return FormattedFriendlyText(lead.digits, b, format);

    // What the general format prints for lead / 10^(3 - whole digits): the whole digits, then the
    // remaining ones without trailing zeros, and the suffix. Every place is written and the length
    // picked after, as it runs for every amount on screen every frame. The characters are gathered
    // in one word, character i in byte i from the lowest, and stored at once: stored one by one,
    // the copy into the string read them back as one block and had to wait for every store.
    const char* rest = kTwoDigits + 2 * (lead.digits % 100);
    const uint64_t d0 = '0' + lead.digits / 100;
    const uint64_t d1 = static_cast<unsigned char>(rest[0]), d2 = static_cast<unsigned char>(rest[1]);
    constexpr uint64_t point = '.';
    uint64_t word;
    size_t length;
    switch (b % 3) {
        case 2:  // 123
            word = d0 | d1 << 8 | d2 << 16;
            length = 3;
            break;
        case 1:  // 12.3
            word = d0 | d1 << 8 | point << 16 | d2 << 24;
            length = d2 == '0' ? 2 : 4;
            break;
        default:  // 1.23
            word = d0 | point << 8 | d1 << 16 | d2 << 24;
            length = d2 != '0' ? 4 : (d1 != '0' ? 3 : 1);
            break;
    }
    word &= ~uint64_t{0} >> (64 - 8 * length);
    if (b > 2108) {
        char text[40];
        for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>(word >> (8 * i));
        return TextWithSuffix(text, length, b);
    }
    // The one- and two-letter suffixes, as WriteSuffix writes them.
    const uint64_t group = b / 3 - 1;
    if (b <= 80) {
        word |= ('a' + group) << (8 * length);
        length += 1;
    } else {
        word |= ((96 + group / 26) | ('a' + group % 26) << 8) << (8 * length);
        length += 2;
    }
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    char text[sizeof word];
    std::memcpy(text, &word, sizeof word);
    return ShortText(text, length);
}

std::string NumberUtil::FloatText(float f) {
    return engine::NumberFormat::Format(f, "F2");
}

std::string NumberUtil::ToScientificString(const BigInteger& a) {
    if (a < BigInteger(1000)) return a.ToString();
    return engine::NumberFormat::Format(a, "e2");
}

}  // namespace plyfold
