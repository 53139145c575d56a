/*
 * Answers repeated requests for a scaled power from a process-wide table, extending the stored
 * power where it can.
 */
#include "economy/BigIntegerCalculationCache.h"

#include "foundation/NumberUtil.h"

#include <bit>
#include <cstdint>

namespace plyfold {

using engine::BigInteger;

bool operator==(const BigIntegerCalculationCache::Key& x, const BigIntegerCalculationCache::Key& y) {
    // Comparing bits also makes 0.0 and -0.0 different keys; KeyHash uses the same bits, so equal
    // keys hash alike.
    return std::bit_cast<uint32_t>(x.b) == std::bit_cast<uint32_t>(y.b) && x.a == y.a;
}

size_t BigIntegerCalculationCache::KeyHash::operator()(const Key& key) const {
    size_t h = key.a.Hash();
    return h ^ (std::bit_cast<uint32_t>(key.b) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

BigIntegerCalculationCache::Cache& BigIntegerCalculationCache::ScaleByPowerOfResultCache() {
    static Cache cache;
    return cache;
}

BigInteger BigIntegerCalculationCache::GetScaleByPowerOfCachedResultOrCalculate(const BigInteger& a, float b, int c) {
    Cache& cache = ScaleByPowerOfResultCache();
    Key key{a, b};
    auto found = cache.find(key);
    if (found != cache.end()) {
        ScaleByPowerOfOperationCacheData& entry = found->second;
        if (entry.c == c) return entry.result;
        if (entry.c < c) {
            // With power 10 stored and 12 asked, the stored result is scaled by b to the power 2.
            BigInteger r = NumberUtil::ScaleByPowOf(entry.result, b, c - entry.c);
            entry.c = c;
            entry.result = r;
            return r;
        }
    }
    BigInteger r = NumberUtil::ScaleByPowOf(a, b, c);
    // A lower power replaces the entry: asking 5 after 10 leaves 5 stored, and the next request
    // for 10 continues from there.
    cache.insert_or_assign(std::move(key), ScaleByPowerOfOperationCacheData{a, b, c, r});
    return r;
}

}  // namespace plyfold
