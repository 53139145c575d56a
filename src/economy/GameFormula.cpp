/*
 * Computes prices, incomes and limits from the configuration tables and the running simulation.
 * Habitat amounts pass a base value, an exponent and a level to a shared calculation cache, which
 * keeps big numbers out of repeated power calculations. Animal prices grow by a constant factor
 * per animal owned, and the purchasable count inverts that series with whole-number arithmetic,
 * then limits it by the free places in the roster. The formulas store no results on the objects
 * they read.
 */
#include "economy/GameFormula.h"

#include "animals/PlyfoldAnimalManager.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "data/config/GameConfigManager.h"
#include "economy/BigIntegerCalculationCache.h"
#include "engine/core/Exception.h"
#include "foundation/NumberUtil.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/SimulationController.h"

#include <gmp.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace plyfold {

using engine::BigInteger;

// May be null; the animal formulas below check for that before reading it.
GameFormulaConfig* GameFormula::gameFormulaConfig() { return GameConfigManager::Instance().gameFormulaConfig(); }

Currency GameFormula::Habitat::CalculateIncome(const HabitatConfig& gameConfig, int level) {
    return {gameConfig.incomeType, BigIntegerCalculationCache::GetScaleByPowerOfCachedResultOrCalculate(
                                       gameConfig.baseIncome.Value(), gameConfig.incomeExponent, level)};
}

float GameFormula::Habitat::CalculateIncomeMultiplier(const HabitatConfig& gameConfig, int level) {
    const HabitatMultiplierConfig* table =
        GameConfigManager::Instance().habitatMultiplierConfig[gameConfig.multiplierConfigId];
    // A missing table or level throws instead of falling back to a neutral factor, so a
    // configuration error shows at once.
    if (!table) throw engine::KeyNotFoundException("No multiplier table for the habitat " + gameConfig.id);
    // A table of three entries accepts levels 0 to 2. The sign is tested before the cast, which
    // would turn a negative level into a huge index.
    if (level < 0 || static_cast<size_t>(level) >= table->multiplier.size())
        throw engine::ArgumentOutOfRangeException("Evolution level " + std::to_string(level) +
                                                  " is outside the multiplier table of " + gameConfig.id);
    return table->multiplier[static_cast<size_t>(level)];
}

Currency GameFormula::Habitat::CalculateUnlockCost(const HabitatConfig& gameConfig) {
    // The unlock price has no currency of its own: it is paid in the currency of the income
    // upgrades.
    return {gameConfig.incomeUpgradeType, gameConfig.unlockCost.Value()};
}

Currency GameFormula::Habitat::CalculateIncomeUpgradeCost(const HabitatConfig& gameConfig, int level) {
    return {gameConfig.incomeUpgradeType, BigIntegerCalculationCache::GetScaleByPowerOfCachedResultOrCalculate(
                                              gameConfig.baseIncomeUpgradeCost.Value(), gameConfig.incomeUpgradeExponent,
                                              level)};
}

Currency GameFormula::Habitat::CalculateIncomeMultiplierUpgradeCost(const HabitatConfig& gameConfig, int level) {
    return {gameConfig.incomeMultiplierUpgradeType,
            BigIntegerCalculationCache::GetScaleByPowerOfCachedResultOrCalculate(
                gameConfig.baseMultiplierUpgradeCost.Value(), gameConfig.multiplierUpgradeExponent, level)};
}

namespace {

const BigInteger& BaseNormalAnimalCost() {
    // Static, because the function returns a reference that must stay valid after it returns.
    static const BigInteger kNone;
    const GameFormulaConfig* config = GameFormula::gameFormulaConfig();
    return config ? config->baseNormalAnimalCost.Value() : kNone;
}

// The largest m with base^m <= y, for y >= 1, exactly: the double logarithm misses exact powers
// by one and overflows beyond the double range.
long long FloorLog(const BigInteger& y, unsigned base) {
    // The digit count in `base` is exact or one too many.
    const size_t digits = mpz_sizeinbase(y.mpz().get_mpz_t(), static_cast<int>(base));
    // For y = 999 in base 10 the digit count may come out as 3 or 4. With 4, m is 3, and since
    // 1000 > 999 the result drops to 2. For y = 1000, m = 3 stands. When m is 0 no check is
    // needed, as base^0 is 1 and y is at least 1.
    const auto m = static_cast<long long>(digits) - 1;
    if (m > 0 && BigInteger::Pow(BigInteger(base), static_cast<unsigned long>(m)) > y) return m - 1;
    return m;
}

}  // namespace

Currency GameFormula::PlyfoldAnimal::CalculateNormalPlyfoldAnimalPurchaseCost(int currentCount) {
    // Must come before the cast to unsigned long, which would turn a negative count into an
    // enormous exponent.
    if (currentCount < 0) throw engine::ArgumentOutOfRangeException("A negative animal count has no price.");
    return {"COIN", BaseNormalAnimalCost() * BigInteger::Pow(BigInteger(normalAnimalPurchaseCostExponent),
                                                           static_cast<unsigned long>(currentCount))};
}

int GameFormula::PlyfoldAnimal::CalculateGachaAnimalUpgradeCost(int currentLevel) {
    const GameFormulaConfig* config = gameFormulaConfig();
    // INT_MAX stands for "no upgrade to buy": no configuration, a negative level, or a level past
    // the end of the table. Four listed costs price levels 0 to 3.
    if (!config || currentLevel < 0 || static_cast<size_t>(currentLevel) >= config->gachaAnimalUpgradeCost.size())
        return INT_MAX;
    return config->gachaAnimalUpgradeCost[static_cast<size_t>(currentLevel)];
}

int GameFormula::PlyfoldAnimal::GetPlyfoldAnimalMaxCount(PlyfoldAnimalType type) {
    switch (type) {
        case PlyfoldAnimalType::Normal:
            return 20;
        case PlyfoldAnimalType::Special:
            return 1;
        case PlyfoldAnimalType::Event:
            // In effect no limit; code that adds up such maxima needs a type wider than int.
            return INT_MAX;
        case PlyfoldAnimalType::Gacha:
            return 5;
        case PlyfoldAnimalType::None:
            return 0;
    }
    // Reached only by a value outside the listed kinds.
    return 0;
}

// Example with base 10, e = 2, three animals owned, budget 250 and multiplier 1: x = 250 * 1 / 10
// = 25, owned = 8, y = 33. The largest power of 2 within 33 is 2^5, so 5 - 3 = 2 animals. They
// cost 80 + 160 = 240; the next would cost 320.
int GameFormula::PlyfoldAnimal::CalculateNormalPlyfoldAnimalPurchasableCount(const BigInteger& budget, int current,
                                                                            double costReduceMultiplier) {
    const auto e = static_cast<unsigned>(normalAnimalPurchaseCostExponent);
    // A negative count is treated as no animals here, whereas the price formula throws for it.
    const int n = std::max(current, 0);

    // Buying animals n .. n+k-1 costs base * (e^(n+k) - e^n) / (e - 1), so the budget buys the
    // largest k with e^(n+k) <= budget * (e - 1) / base + e^n.
    long long affordable = LLONG_MAX;
    const BigInteger& base = BaseNormalAnimalCost();
    // Without a positive base price the budget sets no limit, and only the free places count. This
    // also keeps the division below from dividing by zero.
    if (base.Sign() > 0) {
        // The discount is applied to the budget instead of to each price: a multiplier of 0.5
        // doubles what the budget buys.
        BigInteger scaled = NumberUtil::Scale(budget, 1.0 / costReduceMultiplier);
        // Multiplies before dividing to lose as little as possible. The dropped fraction cannot
        // change the answer, because the powers compared with it are whole numbers.
        BigInteger x = scaled * BigInteger(e - 1) / base;
        BigInteger owned = BigInteger::Pow(BigInteger(e), static_cast<unsigned long>(n));
        BigInteger y = x + owned;
        // A negative budget buys nothing.
        affordable = y < owned ? 0 : FloorLog(y, e) - n;
    }

    // Sums the free places over the unlocked kinds. An overfull kind counts as 0, so it takes no
    // room from the others: 18 of 20 and 21 of 20 together leave 2.
    long long room = 0;
    PlyfoldAnimalManager* roster = PlyfoldAnimalManager::Instance();
    for (const PlyfoldAnimalConfig* kind : roster->GetUnlockedNormalAnimals())
        room += std::max(0, GetPlyfoldAnimalMaxCount(kind->type) - roster->GetAnimalCountById(kind->id));

    // INT_MAX takes part in the minimum so that the cast to int cannot overflow.
    return static_cast<int>(std::min({affordable, room, static_cast<long long>(INT_MAX)}));
}

BigInteger GameFormula::Statistic::CalculateCoinPerSecond() {
    BigInteger total;
    // Each income is divided by its own interval before adding, since generators may pay at
    // different rates: 100 every 4 adds 25.
    for (const auto& generator : SimulationController::Instance()->GetSimulationEntites<HabitatCurrencyGenerator>())
        total += NumberUtil::Scale(generator->finalIncome(), 1.0 / generator->interval());
    return total;
}

}  // namespace plyfold
