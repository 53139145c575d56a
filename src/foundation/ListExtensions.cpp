#include "foundation/ListExtensions.h"

#include <chrono>

#include "foundation/RandomGenerator.h"

namespace plyfold {

size_t ListExtensions::RandomIndex(size_t count) {
    // One generator for the whole run: a fresh generator seeded from the millisecond clock on
    // every call would give every call within the same millisecond the same index.
    static RandomGenerator random(static_cast<uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    return static_cast<size_t>(random.NextDouble() * static_cast<double>(count));
}

}  // namespace plyfold
