#pragma once

#include "engine/core/BigInteger.h"

namespace plyfold {

struct HabitatCurrencyGeneratorData;

// Questions the feature pages and the HUD ask about the player's things.
class GameUIUtils {
public:
    class Habitat {
    public:
        // The evolution level plus `count` is below the number of the habitat's evolution levels.
        static bool CanEvolve(const HabitatCurrencyGeneratorData& data, int count);
        // The extra income per payout after `count` more income levels; 0 for a habitat without
        // its table record.
        static engine::BigInteger CalculateUpgradeEffectValue(const HabitatCurrencyGeneratorData& data, int count);
    };
};

}  // namespace plyfold
