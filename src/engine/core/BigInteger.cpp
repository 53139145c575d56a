#include "engine/core/BigInteger.h"

#include "engine/core/BigIntegerMemory.h"
#include "engine/core/Exception.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <mutex>

namespace engine {

namespace {
// GMP's memory functions, set during static initialisation (blocks made before that are plain
// malloc blocks, which they take back alike); the reference also keeps BigIntegerMemory in every
// link that uses big integers.
[[maybe_unused]] const bool g_memoryInstalled = BigIntegerMemory::Install();
}  // namespace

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

namespace {

static_assert(GMP_NUMB_BITS == 64, "the one-limb fast paths read a limb as a uint64_t");

constexpr uint64_t kPow10[20] = {1ull,
                                 10ull,
                                 100ull,
                                 1000ull,
                                 10000ull,
                                 100000ull,
                                 1000000ull,
                                 10000000ull,
                                 100000000ull,
                                 1000000000ull,
                                 10000000000ull,
                                 100000000000ull,
                                 1000000000000ull,
                                 10000000000000ull,
                                 100000000000000ull,
                                 1000000000000000ull,
                                 10000000000000000ull,
                                 100000000000000000ull,
                                 1000000000000000000ull,
                                 10000000000000000000ull};

size_t DigitCount64(uint64_t u) {
    size_t n = 1;
    while (n < 20 && u >= kPow10[n]) ++n;
    return n;
}

// floor(2^64 / 10^k) for k from 1 (10^k never divides 2^64, so 2^64 - 1 gives the same quotient).
constexpr std::array<uint64_t, 20> kInversePow10 = [] {
    std::array<uint64_t, 20> t{};
    for (size_t k = 1; k < t.size(); ++k) t[k] = ~uint64_t{0} / kPow10[k];
    return t;
}();

// u / 10^k for k from 1 to 19. The product with the inverse is the quotient or one below it,
// which the remainder settles: a division is among the slowest instructions, and it sat on the
// path of every label of a small amount.
uint64_t DivideByPow10(uint64_t u, size_t k) {
    __extension__ typedef unsigned __int128 U128;
    auto q = static_cast<uint64_t>((static_cast<U128>(u) * kInversePow10[k]) >> 64);
    if (u - q * kPow10[k] >= kPow10[k]) ++q;
    return q;
}

// Exact powers of ten, each made the first time a number near that digit boundary is measured and
// kept for the run (immutable once published, so readers take no lock). Amounts beyond the cached
// range are rare enough to make their power each time.
constexpr size_t kCachedPowers = 4096;

struct PowerCache {
    std::array<std::atomic<const mpz_class*>, kCachedPowers> slots{};
    std::mutex mutex;
};

PowerCache& Cache() {
    // Never destroyed: other statics may still measure numbers while the program exits.
    static PowerCache* cache = new PowerCache();
    return *cache;
}

// 10^k; `storage` receives it when k is beyond the cache.
const mpz_class& PowerOfTen(size_t k, mpz_class& storage) {
    if (k >= kCachedPowers) {
        mpz_ui_pow_ui(storage.get_mpz_t(), 10, k);
        return storage;
    }
    PowerCache& cache = Cache();
    const mpz_class* p = cache.slots[k].load(std::memory_order_acquire);
    if (p) return *p;
    std::lock_guard lock(cache.mutex);
    p = cache.slots[k].load(std::memory_order_relaxed);
    if (!p) {
        auto* made = new mpz_class();
        mpz_ui_pow_ui(made->get_mpz_t(), 10, k);
        cache.slots[k].store(made, std::memory_order_release);
        p = made;
    }
    return *p;
}

// The exact digit count of a number of at least two limbs, starting from an estimate that is off
// by at most one.
size_t ExactDigitCount(mpz_srcptr z, size_t estimate) {
    mpz_class storage;
    if (mpz_cmpabs(z, PowerOfTen(estimate - 1, storage).get_mpz_t()) < 0) return estimate - 1;
    if (mpz_cmpabs(z, PowerOfTen(estimate, storage).get_mpz_t()) >= 0) return estimate + 1;
    return estimate;
}

constexpr double kLog10Of2 = 0.30102999566398119521;

// 10^k = mantissa * 2^exponent for k below kTablePowers. The mantissas come from a chain of 128-bit
// products (truncation error below 2^-115 after the whole chain), rounded once to 53 bits.
// `top` is the same mantissa's top 64 bits, truncated: 10^k lies in [top, top + 2) * 2^(exponent - 64).
// `inverseTop` holds the top 64 bits of 10^-k, truncated, from a chain of 128-bit divisions by ten:
// 10^-k lies in [inverseTop, inverseTop + 2) * 2^-inverseExponent.
struct BinaryPower {
    double mantissa;
    uint64_t top;
    uint64_t inverseTop;
    int exponent;
    int inverseExponent;
};
constexpr size_t kTablePowers = 4100;

const BinaryPower* BinaryPowers() {
    static const std::array<BinaryPower, kTablePowers> table = [] {
        __extension__ typedef unsigned __int128 U128;
        std::array<BinaryPower, kTablePowers> t{};
        uint64_t hi = uint64_t{1} << 63, lo = 0;  // 10^k = (hi:lo / 2^128) * 2^exponent, top bit set
        int exponent = 1;
        // 10^-k = inverse * 2^-inverseShift, top bit set. Each step divides by ten and takes the
        // quotient's next three or four bits from the remainder, so only the last bit is cut:
        // after the whole chain the mantissa is short of the true one by less than 2^14 units of
        // its last place, far inside the 2^64 that `inverseTop` allows.
        U128 inverse = U128{1} << 127;
        int inverseShift = 127;
        for (size_t k = 0; k < kTablePowers; ++k) {
            t[k] = {std::ldexp(static_cast<double>(hi), -64), hi, static_cast<uint64_t>(inverse >> 64), exponent,
                    inverseShift - 64};
            const U128 low = static_cast<U128>(lo) * 10;
            const U128 high = static_cast<U128>(hi) * 10 + static_cast<uint64_t>(low >> 64);
            const auto carry = static_cast<uint64_t>(high >> 64);  // 5 to 9: three or four bits
            const int shift = 64 - std::countl_zero(carry);
            const auto highWord = static_cast<uint64_t>(high), lowWord = static_cast<uint64_t>(low);
            hi = (carry << (64 - shift)) | (highWord >> shift);
            lo = (highWord << (64 - shift)) | (lowWord >> shift);
            exponent += shift;

            const U128 tenth = inverse / 10;
            const auto rest = static_cast<unsigned>(inverse - tenth * 10);
            const int grow = (tenth >> 124) != 0 ? 3 : 4;  // the quotient has 124 or 125 bits
            inverse = (tenth << grow) + ((rest << grow) / 10);
            inverseShift += grow;
        }
        return t;
    }();
    return table.data();
}

// The leading `count` digits of a number of at least two limbs, estimated from its top 53 bits:
// |z| = lead * 10^(digits - count), up to a relative error below `tolerance`. Below 10^4096 the
// estimate is one division by the tabled mantissa of the power of ten: the truncated mantissa of z
// (2^-52), the rounded table entry and the division (2^-53 each) stay well inside 2e-15 whatever
// the magnitude. Beyond it, logarithms: their error grows with the exponent (e * log10(2)), which
// the tolerance follows with a wide margin (measured errors over random amounts of up to 25 000
// bits stay below a seventh of it).
struct LeadingEstimate {
    size_t digits;
    double lead;
    double tolerance;
    bool tabled;      // lead can be recomputed for another digit count with LeadAt
    double mantissa;  // |z| in [mantissa, mantissa * (1 + 2^-52)) * 2^bits
    long bits;
};
constexpr double kTableTolerance = 2e-15;

double LeadAt(double mantissa, long bits, size_t k) {
    const BinaryPower& p = BinaryPowers()[k];
    return std::ldexp(mantissa / p.mantissa, static_cast<int>(bits - p.exponent));
}

LeadingEstimate EstimateLeading(mpz_srcptr z, unsigned count) {
    signed long bits = 0;
    const double mantissa = std::fabs(mpz_get_d_2exp(&bits, z));
    // floor(log10 |z|) is floor((bits - 1) * log10(2)) or one more.
    const auto low = static_cast<size_t>(static_cast<double>(bits - 1) * kLog10Of2);
    if (low + 3 < kTablePowers) {
        size_t k = low + 1 - count;
        double lead = LeadAt(mantissa, bits, k);
        const double top = static_cast<double>(kPow10[count]) * (1 - kTableTolerance);
        while (lead >= top) lead = LeadAt(mantissa, bits, ++k);
        return {k + count, lead, kTableTolerance, true, mantissa, bits};
    }
    const double l = std::log10(mantissa) + static_cast<double>(bits) * kLog10Of2;
    const double whole = std::floor(l);
    const double lead = std::pow(10.0, (l - whole) + static_cast<double>(count - 1));
    return {static_cast<size_t>(whole) + 1, lead, 4e-15 * (l + 4.0), false, mantissa, bits};
}

// The leading digits of a number of at least two limbs that its top bits leave open: an estimate
// from a double where it is far enough from a digit boundary, else integers. Out of line, so that
// the common path (LeadingFromTopBits) keeps a small frame.
[[gnu::noinline]] BigInteger::LeadingDigits LeadingDigitsNearBoundary(mpz_srcptr z, unsigned count) {
    const double bottom = static_cast<double>(kPow10[count - 1]), top = static_cast<double>(kPow10[count]);
    const LeadingEstimate est = EstimateLeading(z, count);
    double lo = est.lead * (1 - est.tolerance), hi = est.lead * (1 + est.tolerance);
    if (lo >= bottom && hi < top && std::floor(lo) == std::floor(hi))
        return {static_cast<uint64_t>(lo), est.digits};

    // Too close to a digit boundary for the estimate alone (exact powers of ten, runs of nines):
    // settle the digit count with integers, then the digits, comparing once at most.
    const size_t n = ExactDigitCount(z, est.digits);
    const size_t k = n - count;
    mpz_class storage;
    if (est.tabled && count <= 15) {
        const double lead = n == est.digits ? est.lead : LeadAt(est.mantissa, est.bits, k);
        lo = lead * (1 - est.tolerance);
        hi = lead * (1 + est.tolerance);
        const double first = std::max(std::floor(lo), bottom), last = std::min(std::floor(hi), top - 1);
        if (last - first < 2) {
            const auto candidate = static_cast<uint64_t>(last);
            if (first == last) return {candidate, n};
            thread_local mpz_class product;
            static_assert(sizeof(unsigned long) >= sizeof(uint64_t),
                          "the candidate goes to GMP as one unsigned long");
            mpz_mul_ui(product.get_mpz_t(), PowerOfTen(k, storage).get_mpz_t(),
                       static_cast<unsigned long>(candidate));
            return {mpz_cmpabs(z, product.get_mpz_t()) >= 0 ? candidate : candidate - 1, n};
        }
    }
    thread_local mpz_class quotient;
    mpz_tdiv_q(quotient.get_mpz_t(), z, PowerOfTen(k, storage).get_mpz_t());
    return {mpz_getlimbn(quotient.get_mpz_t(), 0), n};
}

// The leading `count` digits of a number of at least two limbs, settled with integers alone from
// its top 64 bits and the tabled top 64 bits of the powers of ten and their inverses: |z| / 10^k
// lies between two bounds, so when both give the same whole number it is the answer. Where they
// differ (a number within about 2^-62 of a digit boundary, such as an exact power of ten) or
// beyond the table, LeadingDigitsNearBoundary settles it. Amounts scaled by decimal factors
// (1.07 * 10^k) sit that close to their three-digit boundary in floating point, but far from it
// here. Every amount on screen comes through here each time its label is written, so it stays
// small: 64-bit steps and one product.
BigInteger::LeadingDigits LeadingFromTopBits(mpz_srcptr z, unsigned count) {
    __extension__ typedef unsigned __int128 U128;
    // The limbs are reached through the integer's fields: GMP's accessor is a library call.
    const auto n = static_cast<size_t>(std::abs(z->_mp_size));
    const mp_limb_t* limbs = z->_mp_d;
    const uint64_t high = limbs[n - 1];
    const int lz = std::countl_zero(high);  // below 64: the top limb is never zero
    const uint64_t zt = (high << lz) | (limbs[n - 2] >> 1 >> (63 - lz));
    const auto bits = static_cast<long>(64 * n) - lz;  // |z| in [zt, zt + 1) * 2^(bits - 64)
    // floor((bits - 1) * log10(2)) in integers (78913 / 2^18 is log10(2) less 8e-7): never too
    // high and at most one too low across the table; the floating form sat on the critical path
    // of every label. At least 2 for a number of two limbs.
    auto k = static_cast<long>((static_cast<uint64_t>(bits - 1) * 78913) >> 18) + 1 - static_cast<long>(count);
    if (k + static_cast<long>(count) >= static_cast<long>(kTablePowers)) return LeadingDigitsNearBoundary(z, count);
    // The bit count alone leaves k one too low for about three numbers in ten (1.07 * 10^300 among
    // them); the top bits against the next power of ten settle all but those within 2^-62 of it,
    // which the range check below hands on.
    const BinaryPower& next = BinaryPowers()[k + static_cast<long>(count)];
    if (bits > next.exponent || (bits == next.exponent && zt >= next.top && zt - next.top >= 2)) ++k;
    const BinaryPower& p = BinaryPowers()[k];
    // A product with the tabled inverse rather than a 128-bit division by the power (a library
    // call around one of the slowest instructions, for every label). |z| / 10^k lies in
    // [P, P + 2^66) * 2^-(64 + shift) with P = zt * inverseTop, 2^66 covering both truncations; the
    // quotient is P's whole part whenever its fraction is more than that below the next whole
    // number, which in P's high word means four units of its last whole-part bit.
    const long shift = p.inverseExponent - bits;
    if (shift >= 3 && shift <= 63) {
        const auto product = static_cast<U128>(zt) * p.inverseTop;
        const auto productHigh = static_cast<uint64_t>(product >> 64);
        const uint64_t fractionMask = (uint64_t{1} << shift) - 1;
        const uint64_t q = productHigh >> shift;
        if ((productHigh & fractionMask) < fractionMask - 3 && q >= kPow10[count - 1] && q < kPow10[count])
            return {q, static_cast<size_t>(k) + count};
    }
    return LeadingDigitsNearBoundary(z, count);
}

}  // namespace

size_t BigInteger::DecimalDigitCount() const {
    mpz_srcptr z = v_.get_mpz_t();
    if (mpz_size(z) <= 1) return DigitCount64(mpz_getlimbn(z, 0));
    LeadingEstimate est = EstimateLeading(z, 1);
    if (est.lead * (1 - est.tolerance) >= 1.0 && est.lead * (1 + est.tolerance) < 10.0) return est.digits;
    return ExactDigitCount(z, est.digits);
}

BigInteger::LeadingDigits BigInteger::LeadingDecimalDigits(unsigned count) const {
    if (count < 1 || count > 18) throw ArgumentException("The leading digit count must be 1 to 18.");
    mpz_srcptr z = v_.get_mpz_t();
    if (mpz_size(z) <= 1) {
        uint64_t u = mpz_getlimbn(z, 0);
        size_t n = DigitCount64(u);
        return {n <= count ? u : DivideByPow10(u, n - count), n};
    }
    // At least 2^64, so more than 19 digits: always more than `count`.
    return LeadingFromTopBits(z, count);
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
