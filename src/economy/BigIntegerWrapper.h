#pragma once

#include "engine/core/BigInteger.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plyfold {

// An arbitrary-precision integer in configuration data, stored as its two's-complement
// little-endian bytes (the minimal form: 0 is one zero byte, 128 is 0x80 0x00, -1 is 0xFF).
// The value is decoded on the first read and kept; a missing or empty byte list reads as zero
// and is looked at again on the next read.
class BigIntegerWrapper {
public:
    // The stored form.
    std::vector<uint8_t> bytes;

    BigIntegerWrapper() = default;
    explicit BigIntegerWrapper(const engine::BigInteger& value);

    const engine::BigInteger& Value() const;
    operator engine::BigInteger() const { return Value(); }  // NOLINT(implicit)
    // The decimal text of the value.
    std::string ToString() const { return Value().ToString(); }

    static std::vector<uint8_t> ToBytes(const engine::BigInteger& value);
    static engine::BigInteger FromBytes(const std::vector<uint8_t>& bytes);

    template <class V>
    void Fields(V& v) {
        v.Field("bytes", bytes);
    }

private:
    mutable std::optional<engine::BigInteger> value_;
};

}  // namespace plyfold
