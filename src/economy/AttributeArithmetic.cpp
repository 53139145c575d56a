/*
 * Keeps 32-bit attribute results inside their range. Sums and products are formed in 64 bits and
 * then clamped, because signed overflow in 32 bits would be undefined.
 */
#include "economy/AttributeArithmetic.h"

#include "engine/core/Exception.h"

#include <cmath>
#include <limits>
#include <string>

namespace plyfold {

namespace {
int32_t Clamp(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
}  // namespace

int32_t AttributeArithmetic::Trunc(double value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it and for
    // values out of range.
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int32_t AttributeArithmetic::Add(int32_t a, int32_t b) { return Clamp(int64_t{a} + int64_t{b}); }

// The largest possible product is 2^62, which still fits 64 bits.
int32_t AttributeArithmetic::Multiply(int32_t a, int32_t b) { return Clamp(int64_t{a} * int64_t{b}); }

void AttributeArithmetic::ThrowNotImplemented(AttributeEffectOperation operation) {
    throw engine::Exception("The method or operation is not implemented: attribute effect operation " +
                            std::to_string(static_cast<int32_t>(operation)));
}

}  // namespace plyfold
