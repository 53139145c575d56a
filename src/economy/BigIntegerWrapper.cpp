#include "economy/BigIntegerWrapper.h"

#include <gmp.h>

namespace plyfold {

BigIntegerWrapper::BigIntegerWrapper(const engine::BigInteger& value) : bytes(ToBytes(value)), value_(value) {}

const engine::BigInteger& BigIntegerWrapper::Value() const {
    if (value_) return *value_;
    if (bytes.empty()) {
        static const engine::BigInteger kZero;
        return kZero;
    }
    value_ = FromBytes(bytes);
    return *value_;
}

namespace {

// The magnitude of a non-negative value, least significant byte first; zero gives no bytes.
std::vector<uint8_t> MagnitudeBytes(const mpz_class& value) {
    size_t count = (mpz_sizeinbase(value.get_mpz_t(), 2) + 7) / 8;
    std::vector<uint8_t> out(count);
    size_t written = 0;
    if (sgn(value) != 0) mpz_export(out.data(), &written, -1, 1, 0, 0, value.get_mpz_t());
    out.resize(written);
    return out;
}

}  // namespace

std::vector<uint8_t> BigIntegerWrapper::ToBytes(const engine::BigInteger& value) {
    const mpz_class& v = value.mpz();
    if (sgn(v) == 0) return {0};
    if (sgn(v) > 0) {
        std::vector<uint8_t> out = MagnitudeBytes(v);
        if (out.back() & 0x80) out.push_back(0);  // keep the sign bit clear
        return out;
    }
    // -v - 1 with every bit inverted is the two's complement of v.
    mpz_class m = -v - 1;
    std::vector<uint8_t> out = MagnitudeBytes(m);
    for (uint8_t& b : out) b = static_cast<uint8_t>(~b);
    if (out.empty() || !(out.back() & 0x80)) out.push_back(0xFF);  // keep the sign bit set
    return out;
}

engine::BigInteger BigIntegerWrapper::FromBytes(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return engine::BigInteger();
    mpz_class magnitude;
    mpz_import(magnitude.get_mpz_t(), bytes.size(), -1, 1, 0, 0, bytes.data());
    if (bytes.back() & 0x80) {
        mpz_class range;
        mpz_ui_pow_ui(range.get_mpz_t(), 2, 8 * bytes.size());
        magnitude -= range;
    }
    return engine::BigInteger(std::move(magnitude));
}

}  // namespace plyfold
