#pragma once

#include "economy/ScaleByPowerOfOperationCacheData.h"
#include "engine/core/BigInteger.h"

#include <cstddef>
#include <unordered_map>

namespace plyfold {

// Memoises the fixed-point powers of the habitat formulas: income and prices are recomputed
// whenever a habitat's attributes change, mostly for the same level or the next one. One entry
// per (base, multiplier) keeps the last power asked; a higher power continues from it (one
// multiplication per missing level step, truncating at each continuation), a lower one is
// computed afresh. Process-wide, never cleared; the habitat table keeps it small. Main thread only.
class BigIntegerCalculationCache {
public:
    struct Key {
        engine::BigInteger a;
        float b = 0;
        // Multipliers compare by their bits, so that a NaN multiplier finds its own entry.
        friend bool operator==(const Key& x, const Key& y);
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    using Cache = std::unordered_map<Key, ScaleByPowerOfOperationCacheData, KeyHash>;

    static Cache& ScaleByPowerOfResultCache();

    // NumberUtil::ScaleByPowOf(a, b, c) through the cache.
    static engine::BigInteger GetScaleByPowerOfCachedResultOrCalculate(const engine::BigInteger& a, float b, int c);
};

}  // namespace plyfold
