#pragma once

#include "engine/core/BigInteger.h"

namespace plyfold {

// One memoised fixed-point power: a scaled by the multiplier b to the power c gives result.
struct ScaleByPowerOfOperationCacheData {
    engine::BigInteger a;
    float b = 0;
    int c = 0;
    engine::BigInteger result;
};

}  // namespace plyfold
