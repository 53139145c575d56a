#pragma once

#include "animals/config/PlyfoldAnimalType.h"
#include "economy/Currency.h"
#include "engine/core/BigInteger.h"

namespace plyfold {

struct GameFormulaConfig;
struct HabitatConfig;

// The economy's formulas: pure functions of the configuration records and of the state they are
// handed. Prices and income grow geometrically with level or count; every amount is exact and
// factors only ever truncate, never round up.
class GameFormula {
public:
    // The single tuning record; none when its table is empty.
    static GameFormulaConfig* gameFormulaConfig();

    class Habitat {
    public:
        // One payout at the income level.
        static Currency CalculateIncome(const HabitatConfig& gameConfig, int level);
        // The entry `level` (the evolution level, 0-based) of the habitat's multiplier table.
        static float CalculateIncomeMultiplier(const HabitatConfig& gameConfig, int level);
        // Paid in the income-upgrade currency.
        static Currency CalculateUnlockCost(const HabitatConfig& gameConfig);
        static Currency CalculateIncomeUpgradeCost(const HabitatConfig& gameConfig, int level);
        // The evolution price.
        static Currency CalculateIncomeMultiplierUpgradeCost(const HabitatConfig& gameConfig, int level);
    };

    class PlyfoldAnimal {
    public:
        // Each ordinary animal costs this factor more than the one before.
        static constexpr int normalAnimalPurchaseCostExponent = 6;

        // The coin price of the next ordinary animal when `currentCount` are owned.
        static Currency CalculateNormalPlyfoldAnimalPurchaseCost(int currentCount);
        // The cards of the next level of a gacha animal; 2147483647 (never affordable) past the table.
        static int CalculateGachaAnimalUpgradeCost(int currentLevel);
        static int GetPlyfoldAnimalMaxCount(PlyfoldAnimalType type);
        // How many more ordinary animals the budget buys at prices scaled by costReduceMultiplier
        // (positive), capped by the room left in the unlocked ordinary kinds.
        static int CalculateNormalPlyfoldAnimalPurchasableCount(const engine::BigInteger& budget, int current,
                                                               double costReduceMultiplier);
    };

    class Statistic {
    public:
        // The habitats' income per second: each one's payout over its interval, truncated.
        static engine::BigInteger CalculateCoinPerSecond();
    };
};

}  // namespace plyfold
