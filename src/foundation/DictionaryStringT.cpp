/*
 * Produces a random fallback key; OnAfterDeserialize tests it again in its loop, so a repeat is
 * replaced.
 */
#include "foundation/DictionaryStringT.h"

#include "foundation/RandomGenerator.h"

#include <random>

namespace plyfold::detail {

std::string RandomDictionaryKey() {
    RandomGenerator generator(std::random_device{}());
    return std::to_string(generator.Next(0, 2147483647));
}

}  // namespace plyfold::detail
