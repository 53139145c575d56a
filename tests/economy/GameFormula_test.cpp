/*
 * Pins the numbers behind prices, purchase limits, habitat income and coins per second, including
 * where fractions are dropped. Most cases call the static formulas directly with small inputs
 * whose results can be worked out by hand. Some formulas also read shared state: the tuning
 * tables, the owned animals, the simulation's entities and a cache of powers whose contents can
 * change a later result.
 */
#include "EconomyTestSupport.h"

#include "animals/PlyfoldAnimalManager.h"
#include "economy/BigIntegerCalculationCache.h"
#include "economy/GameFormula.h"
#include "engine/core/Exception.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/SimulationController.h"
#include "world/config/HabitatConfig.h"

#include <climits>
#include <memory>
#include <string>

using engine::BigInteger;
using plyfold::BigIntegerCalculationCache;
using plyfold::GameFormula;
using plyfold::PlyfoldAnimalType;
using Animal = plyfold::GameFormula::PlyfoldAnimal;

namespace {

class FormulaTest : public economy_test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The cache is static and its results depend on earlier queries, so entries left by
        // another test could shift a truncated value by one.
        BigIntegerCalculationCache::ScaleByPowerOfResultCache().clear();
    }
    // Writes the count straight into the manager's collection, so no price is paid and no maximum
    // applies. A second call for the same ID replaces the first count.
    static void Own(const std::string& id, int count) {
        auto data = std::make_shared<plyfold::PlyfoldAnimalData>(id);
        data->count.SetValue(count);
        plyfold::PlyfoldAnimalManager::Instance()->animals().Set(id, data);
    }
    static int Purchasable(const BigInteger& budget, int owned = 0, double multiplier = 1.0) {
        return Animal::CalculateNormalPlyfoldAnimalPurchasableCount(budget, owned, multiplier);
    }
};

// A habitat generator that pays a fixed amount at a fixed interval.
class FixedGenerator : public plyfold::HabitatCurrencyGenerator {
public:
    FixedGenerator(long long income, double seconds) : income_(income), seconds_(seconds) {}
    double interval() const override { return seconds_; }
    engine::BigInteger finalIncome() const override { return income_; }

private:
    BigInteger income_;
    double seconds_;
};

}  // namespace

TEST_F(FormulaTest, AnimalPricesGrowSixfoldAndCardsRunOutPastTheTable) {
    EXPECT_EQ(Animal::CalculateNormalPlyfoldAnimalPurchaseCost(0), plyfold::Currency("COIN", 100));
    EXPECT_EQ(Animal::CalculateNormalPlyfoldAnimalPurchaseCost(2), plyfold::Currency("COIN", 3600));
    // 100 x 6^40 is about 1.3 x 10^33, far beyond 64 bits, so this fails if any step of the price
    // falls back to a built-in integer.
    EXPECT_EQ(Animal::CalculateNormalPlyfoldAnimalPurchaseCost(40).value,
              BigInteger(100) * BigInteger::Pow(6, 40));
    EXPECT_THROW(Animal::CalculateNormalPlyfoldAnimalPurchaseCost(-1), engine::ArgumentOutOfRangeException);

    // The table holds three levels, 0 to 2. Outside it the cost becomes INT_MAX, for a negative
    // level too, whereas a negative count in the purchase price throws.
    const int cards[][2] = {{0, 10}, {1, 20}, {2, 50}, {3, INT_MAX}, {-1, INT_MAX}};
    for (const auto& c : cards) EXPECT_EQ(Animal::CalculateGachaAnimalUpgradeCost(c[0]), c[1]) << "level " << c[0];

    // The last row casts 9 to the enum and expects 0, the same limit as None.
    const std::pair<PlyfoldAnimalType, int> maxima[] = {
        {PlyfoldAnimalType::None, 0},   {PlyfoldAnimalType::Normal, 20}, {PlyfoldAnimalType::Special, 1},
        {PlyfoldAnimalType::Event, INT_MAX}, {PlyfoldAnimalType::Gacha, 5}, {static_cast<PlyfoldAnimalType>(9), 0}};
    for (const auto& m : maxima) EXPECT_EQ(Animal::GetPlyfoldAnimalMaxCount(m.first), m.second);
}

TEST_F(FormulaTest, AnEmptyTuningTableMakesEveryCardLevelUnaffordable) {
    content.WriteTable("GameFormulaConfig", R"({"data":[]})");
    // The reset comes after the write, so the next lookup goes through a new manager that reads
    // the empty table.
    plyfold::GameConfigManager::ResetInstanceForTests();
    EXPECT_EQ(Animal::CalculateGachaAnimalUpgradeCost(0), INT_MAX);
}

TEST_F(FormulaTest, CachedPowersContinueFromTheLastPowerAskedAndRestartBelowIt) {
    auto power = [](long long a, float b, int c) {
        return BigIntegerCalculationCache::GetScaleByPowerOfCachedResultOrCalculate(BigInteger(a), b, c);
    };
    EXPECT_EQ(power(1000, 1.5f, 0), BigInteger(1000));
    EXPECT_EQ(power(1000, 1.5f, 2), BigInteger(2250));
    EXPECT_EQ(power(1000, 1.5f, 1), BigInteger(1500)) << "a lower power is computed afresh";
    const auto& entry = BigIntegerCalculationCache::ScaleByPowerOfResultCache().at({BigInteger(1000), 1.5f});
    // The request for power 1 replaced the stored power 2, so the entry describes the latest
    // query, not the highest one.
    EXPECT_EQ(entry.c, 1);
    EXPECT_EQ(BigIntegerCalculationCache::ScaleByPowerOfResultCache().size(), 1u) << "one entry per base and multiplier";

    // 5 x 1.5 truncates to 7, and the next level continues from 7: 10, where 5 x 2.25 gives 11.
    EXPECT_EQ(power(5, 1.5f, 1), BigInteger(7));
    EXPECT_EQ(power(5, 1.5f, 2), BigInteger(10));
    // With no entry to continue from, the power is taken in one go: 5 x 2.25 = 11.25, truncated to
    // 11. The result for the same arguments thus depends on what was asked before.
    BigIntegerCalculationCache::ScaleByPowerOfResultCache().clear();
    EXPECT_EQ(power(5, 1.5f, 2), BigInteger(11));
}

// Buying animals n .. n+k-1 costs base x (6^(n+k) - 6^n) / 5 with base 100: 100, 700, 4300, 25900 ...
TEST_F(FormulaTest, PurchasableCountIsExactAtEveryPriceBoundary) {
    struct Case {
        long long budget;
        int owned;
        double multiplier;
        int expected;
    };
    // Boundaries come in pairs, one coin apart. With 2 owned the next prices are 3600 and 21600,
    // so 25200 buys two and 25199 buys one. The factor scales the prices: three animals cost 4300,
    // hence 8600 at factor 2 and 2150 at 0.5.
    const Case cases[] = {
        {0, 0, 1, 0},     {99, 0, 1, 0},      {100, 0, 1, 1},     {699, 0, 1, 1},     {700, 0, 1, 2},
        {3700, 0, 1, 2},  {4299, 0, 1, 2},    {4300, 0, 1, 3},    {25900, 0, 1, 4},   {25899, 0, 1, 3},
        {3600, 2, 1, 1},  {25199, 2, 1, 1},   {25200, 2, 1, 2},   {8600, 0, 2, 3},    {8599, 0, 2, 2},
        {-500, 0, 1, 0},  {2150, 0, 0.5, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Purchasable(BigInteger(c.budget), c.owned, c.multiplier), c.expected)
            << c.budget << " coins, " << c.owned << " owned, factor " << c.multiplier;
}

TEST_F(FormulaTest, PurchasableCountStopsAtTheRoomLeftAndTakesAnyBudget) {
    // A double ends near 1.8 x 10^308, so converting this budget would give infinity; the count
    // has to come from the room left instead.
    const BigInteger beyondDoubles = BigInteger::Pow(10, 400);
    EXPECT_EQ(Purchasable(beyondDoubles), 40) << "two ordinary kinds with room for 20 each";
    Own("paper_cat", 20);
    Own("paper_dog", 19);
    Own("koi_special", 0);
    // The special animal is in the collection but adds no room: 20 + 20 - 39 = 1.
    EXPECT_EQ(Purchasable(beyondDoubles, 39), 1);
    EXPECT_EQ(Purchasable(BigInteger(0), 39), 0);
    Own("paper_dog", 20);
    EXPECT_EQ(Purchasable(beyondDoubles, 40), 0) << "every unlocked kind at its maximum";
}

TEST_F(FormulaTest, HabitatIncomeAndPricesGoThroughTheFixedPointPowers) {
    // The multiplier list is found through multiplierConfigId, which must equal the ID written
    // here.
    content.WriteTable("HabitatMultiplierConfig",
                       R"({"data":[{"name":"meadow_evo","id":"meadow_evo","multiplier":[1.0,2.5,4.0]}]})");
    plyfold::HabitatConfig meadow;
    meadow.id = "habitat_meadow";
    meadow.incomeType = "COIN";
    meadow.baseIncome = plyfold::BigIntegerWrapper(BigInteger(10));
    meadow.incomeExponent = 1.5f;
    meadow.unlockCost = plyfold::BigIntegerWrapper(BigInteger(250));
    meadow.incomeUpgradeType = "HEART";
    meadow.baseIncomeUpgradeCost = plyfold::BigIntegerWrapper(BigInteger(40));
    meadow.incomeUpgradeExponent = 1.25f;
    meadow.incomeMultiplierUpgradeType = "GEM";
    meadow.baseMultiplierUpgradeCost = plyfold::BigIntegerWrapper(BigInteger(3));
    meadow.multiplierUpgradeExponent = 2.0f;
    meadow.multiplierConfigId = "meadow_evo";

    using Habitat = GameFormula::Habitat;
    EXPECT_EQ(Habitat::CalculateIncome(meadow, 0), plyfold::Currency("COIN", 10));
    EXPECT_EQ(Habitat::CalculateIncome(meadow, 2), plyfold::Currency("COIN", 22)) << "22.5 truncated";
    // The unlock price is charged in the income upgrade's currency, HEART, not in the COIN the
    // habitat earns.
    EXPECT_EQ(Habitat::CalculateUnlockCost(meadow), plyfold::Currency("HEART", 250));
    // 40 x 1.25^3 = 78.125, and the fraction is dropped.
    EXPECT_EQ(Habitat::CalculateIncomeUpgradeCost(meadow, 3), plyfold::Currency("HEART", 78)) << "40 x 1.953125";
    // The exponent is the level itself: 3 x 2^4 = 48.
    EXPECT_EQ(Habitat::CalculateIncomeMultiplierUpgradeCost(meadow, 4), plyfold::Currency("GEM", 48));
    EXPECT_FLOAT_EQ(Habitat::CalculateIncomeMultiplier(meadow, 1), 2.5f);
    // The list is indexed from zero and has three entries, so level 3 throws instead of reusing
    // the last multiplier.
    EXPECT_THROW(Habitat::CalculateIncomeMultiplier(meadow, 3), engine::ArgumentOutOfRangeException);
}

TEST_F(FormulaTest, CoinsPerSecondSumEachHabitatsPayoutOverItsInterval) {
    EXPECT_EQ(GameFormula::Statistic::CalculateCoinPerSecond(), BigInteger(0));
    auto& entities = plyfold::SimulationController::Instance()->simulationEntities;
    entities.Add("habitat_meadow", std::make_shared<FixedGenerator>(10, 4.0));
    EXPECT_EQ(GameFormula::Statistic::CalculateCoinPerSecond(), BigInteger(2)) << "2.5 truncated";
    entities.Add("habitat_pond", std::make_shared<FixedGenerator>(9, 3.0));
    // Each habitat's rate is truncated before it is added, 2 + 2 = 4. Truncating once at the end
    // would give 5, from 2.5 plus slightly less than 3.
    EXPECT_EQ(GameFormula::Statistic::CalculateCoinPerSecond(), BigInteger(4))
        << "9 / 3 is 2: a third is held slightly below one third";
}
