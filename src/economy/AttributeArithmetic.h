#pragma once

#include "economy/config/AttributeEffectOperation.h"

#include <cstdint>

namespace plyfold {

// The number handling the attribute kinds share.
class AttributeArithmetic {
public:
    // A double to a 32-bit integer toward zero; NaN gives 0 and the range ends saturate.
    static int32_t Trunc(double value);
    // 32-bit results that saturate instead of wrapping.
    static int32_t Add(int32_t a, int32_t b);
    static int32_t Multiply(int32_t a, int32_t b);
    // Throws for an operation without arithmetic (None or a value outside the enumeration).
    [[noreturn]] static void ThrowNotImplemented(AttributeEffectOperation operation);
};

}  // namespace plyfold
