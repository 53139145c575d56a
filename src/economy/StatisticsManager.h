#pragma once

#include "engine/core/BigInteger.h"
#include "foundation/Singleton.h"

namespace plyfold {

// The player's income rates, which price the income tokens.
// Stub (answers 0): the full version keeps the four rates as attributes summed over the
// simulation's generators, with and without effects.
class StatisticsManager : public Singleton<StatisticsManager> {
public:
    virtual engine::BigInteger coinPerSecond() const { return {}; }
    virtual engine::BigInteger heartPerSecond() const { return {}; }
};

}  // namespace plyfold
