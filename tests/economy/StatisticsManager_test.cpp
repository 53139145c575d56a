/*
 * Checks the coin and heart rates per second that the statistics manager derives from the
 * registered generators. Each test writes its habitat table, registers generators with the
 * simulation, and then changes levels or effects on them and reads the rates again. The manager
 * follows the generators' attributes, so a changed rate is expected right after the change, with
 * no frame run in between. The statistics and the simulation are singletons shared within a test,
 * which is why the order of unlocks and reads matters.
 */
#include "world/HabitatTestSupport.h"

#include "economy/AttrBigInt.h"
#include "economy/StatisticsManager.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/HeartCurrencyGenerator.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/SimulationController.h"

#include <string>
#include <vector>

using engine::BigInteger;
using plyfold::AttributeEffectOperation;
using plyfold::StatisticsManager;

namespace {

using HabitatKeys = plyfold::AttributeKeys::Habitat;

class StatisticsTest : public habitat_test::HabitatTest {
protected:
    static StatisticsManager& statistics() { return *StatisticsManager::Instance(); }
    static plyfold::SimulationController& simulation() { return *plyfold::SimulationController::Instance(); }

    // A habitat paying `income` coins every `interval` seconds (flat growth, multiplier 1).
    void Habitats(const std::vector<std::pair<long, double>>& habitats) {
        std::string records;
        for (size_t i = 0; i < habitats.size(); ++i) {
            // Ids count from 1 in the order given, and the tests unlock habitats by these names.
            const std::string id = "habitat_" + std::to_string(i + 1);
            if (!records.empty()) records += ",";
            records += R"({"name":")" + id + R"(","id":")" + id + R"(","available":true,"index":)" +
                       std::to_string(i + 1) + R"(,"interval":)" + std::to_string(habitats[i].second) +
                       R"(,"incomeType":"COIN","baseIncome":")" + std::to_string(habitats[i].first) +
                       R"(","incomeExponent":1.0,"incomeUpgradeType":"COIN","baseIncomeUpgradeCost":"1",
                         "incomeUpgradeExponent":1.0,"multiplierConfigId":"multiplier_meadow",
                         "incomeMultiplierUpgradeType":"HEART","baseMultiplierUpgradeCost":"1",
                         "multiplierUpgradeExponent":1.0,"visualId":"habitat_visual_meadow"})";
        }
        Table("HabitatConfig", records);
    }
    // The habitat owned and its generator registered, as the habitat manager does it.
    std::shared_ptr<plyfold::HabitatCurrencyGenerator> Unlock(const std::string& id) {
        auto record = Record(id);
        simulation().AddHabitat(record);
        save().habitatData.habitats.Add(id, record);
        // The simulation keeps the generator under the habitat's id. The cast gives null if the
        // entity there is of another kind.
        return std::dynamic_pointer_cast<plyfold::HabitatCurrencyGenerator>(simulation().GetSimulationEntity(id));
    }
};

TEST_F(StatisticsTest, WithoutHabitatsAndAnimalsEveryRateIsZero) {
    // Zero comes from having no generator at all; the minimum of 1 applies only once one exists.
    EXPECT_EQ(statistics().coinPerSecond(), BigInteger(0));
    EXPECT_EQ(statistics().heartPerSecond(), BigInteger(0));
    EXPECT_EQ(statistics().coinPerSecondExcludingEffects(), BigInteger(0));
    EXPECT_EQ(statistics().heartPerSecondExcludingEffects(), BigInteger(0));
    // Both the names and their order are fixed here.
    std::vector<std::string> keys = statistics().attributes.Keys();
    EXPECT_EQ(keys, (std::vector<std::string>{"CoinPerSecond", "HeartPerSecond", "CoinPerSecondExcludingEffects",
                                              "HeartPerSecondExcludingEffects"}));
}

TEST_F(StatisticsTest, EachHabitatAddsItsTruncatedPayoutPerSecondButAtLeastOne) {
    struct Case {
        std::vector<std::pair<long, double>> habitats;
        long coinsPerSecond;
    };
    const std::vector<Case> cases{
        {{{10, 4.0}}, 2},             // 2.5 truncated
        {{{3, 4.0}}, 1},              // 0.75 truncated to 0, raised to the minimum
        {{{10, 2.0}, {10, 3.0}}, 8},  // 5 + 3
        {{{9, 3.0}}, 2},              // 1/3 as a double is just below a third
    };
    for (const Case& c : cases) {
        // Each case needs its own table and unlocked habitats, so the fixture is torn down and set
        // up by hand. The framework's own TearDown then pairs with the last SetUp.
        TearDown();
        SetUp();
        Habitats(c.habitats);
        for (size_t i = 0; i < c.habitats.size(); ++i) Unlock("habitat_" + std::to_string(i + 1));
        EXPECT_EQ(statistics().coinPerSecond(), BigInteger(c.coinsPerSecond)) << c.habitats.size() << " habitats";
        // No effects are applied, so both rates must agree.
        EXPECT_EQ(statistics().coinPerSecondExcludingEffects(), BigInteger(c.coinsPerSecond));
    }
}

TEST_F(StatisticsTest, RatesFollowUnlocksUpgradesAndEffectsAtOnce) {
    Habitats({{10, 2.0}, {20, 4.0}});
    EXPECT_EQ(statistics().coinPerSecond(), BigInteger(0));  // created before any habitat
    auto first = Unlock("habitat_1");
    EXPECT_EQ(statistics().coinPerSecond(), BigInteger(5));
    auto second = Unlock("habitat_2");
    // 10 coins every 2 s and 20 every 4 s give 5 each.
    EXPECT_EQ(statistics().coinPerSecond(), BigInteger(10));

    // Evolution 1 doubles the first habitat's payout (multiplier_meadow).
    first->data->incomeMultiplierLevel.SetValue(1);
    // The first habitat now pays 20 every 2 s, or 10 a second, and the second adds its 5.
    EXPECT_EQ(statistics().coinPerSecond(), BigInteger(15));

    // An effect on the final income counts with effects only.
    auto effect = habitat_test::Effect(HabitatKeys::FinalIncome, AttributeEffectOperation::CumulativeMultiplier, 2.0);
    second->attributes.ApplyEffect(effect);
    // The effect doubles the second habitat from 5 to 10 a second, next to the first one's 10. The
    // rate without effects keeps 10 + 5.
    EXPECT_EQ(statistics().coinPerSecond(), BigInteger(20));
    EXPECT_EQ(statistics().coinPerSecondExcludingEffects(), BigInteger(15));
    second->attributes.RemoveEffect(effect);
    EXPECT_EQ(statistics().coinPerSecond(), BigInteger(15));

    // So does an effect on an interval: the second habitat paying every 2 s instead of 4.
    auto faster = habitat_test::Effect(HabitatKeys::IncomeInterval, AttributeEffectOperation::CumulativeMultiplier, 0.5);
    second->attributes.ApplyEffect(faster);
    EXPECT_EQ(statistics().coinPerSecond(), BigInteger(20));
    // The interval effect shows in this rate too: 20 coins every 2 s give 10 for the second
    // habitat in both rates. Only the effect on income is left out.
    EXPECT_EQ(statistics().coinPerSecondExcludingEffects(), BigInteger(20));
    second->attributes.RemoveEffect(faster);

    // The HUD's attribute tells every change.
    int told = 0;
    // The callback writes to a local counter by reference, so the subscription is disposed before
    // the test ends.
    auto subscription = statistics().CoinPerSecond()->Subscribe([&](engine::rx::Unit) { ++told; });
    first->data->incomeMultiplierLevel.SetValue(2);
    // One level change may be told several times, so only a lower bound is checked.
    EXPECT_GE(told, 1);
    // Level 2 pays three times the base: 30 coins every 2 s make 15, plus 5 from the second
    // habitat.
    EXPECT_EQ(statistics().coinPerSecond(), BigInteger(20));
    subscription.Dispose();
}

TEST_F(StatisticsTest, HeartsCountOnceTheHeartGeneratorExists) {
    EXPECT_EQ(statistics().heartPerSecond(), BigInteger(0));
    simulation().AddHeartGenerator();  // one heart a second
    EXPECT_EQ(statistics().heartPerSecond(), BigInteger(1));
    EXPECT_EQ(statistics().heartPerSecondExcludingEffects(), BigInteger(1));
    auto heart = simulation().GetSimulationEntites<plyfold::HeartCurrencyGenerator>().front();
    auto effect = habitat_test::Effect(HabitatKeys::FinalIncome, AttributeEffectOperation::Add, 4.0);
    heart->attributes.ApplyEffect(effect);
    // One heart plus the 4 added by the effect; the rate without effects stays at 1.
    EXPECT_EQ(statistics().heartPerSecond(), BigInteger(5));
    EXPECT_EQ(statistics().heartPerSecondExcludingEffects(), BigInteger(1));
}

TEST_F(StatisticsTest, AnIntervalThatIsNotAPositiveNumberNeitherFailsNorStopsTheRates) {
    // Effects could bring an interval to 0 (content refuses a configured 0); the rates must go on.
    Habitats({{10, 2.0}});
    auto habitat = Unlock("habitat_1");
    simulation().AddHeartGenerator();
    auto heart = simulation().GetSimulationEntites<plyfold::HeartCurrencyGenerator>().front();
    // 1e-320 is positive, but its reciprocal overflows a double to infinity, so checking the sign
    // alone would not catch it.
    for (double interval : {0.0, -1.0, 1e-320}) {
        auto onHabitat = habitat_test::Effect(HabitatKeys::IncomeInterval, AttributeEffectOperation::Override, interval);
        auto onHeart = habitat_test::Effect(HabitatKeys::IncomeInterval, AttributeEffectOperation::Override, interval);
        // Applying the effect already recomputes the rate, so a failure would surface in this
        // call.
        EXPECT_NO_THROW(habitat->attributes.ApplyEffect(onHabitat));
        EXPECT_NO_THROW(heart->attributes.ApplyEffect(onHeart));
        // Such a generator counts with the minimum, also when the rates are rebuilt.
        EXPECT_NO_THROW(statistics().SetupAttributeDependency());
        EXPECT_EQ(statistics().coinPerSecond(), BigInteger(1)) << interval;
        EXPECT_EQ(statistics().heartPerSecond(), BigInteger(1)) << interval;
        habitat->attributes.RemoveEffect(onHabitat);
        heart->attributes.RemoveEffect(onHeart);
        // With the override gone the rate is back at 10 / 2 = 5, so one interval leaves nothing
        // behind for the next.
        EXPECT_EQ(statistics().coinPerSecond(), BigInteger(5));
    }
    // The simulation keeps running too.
    plyfold::SimulationController::Instance()->Initialize();
    // 10 frames of 0.25 s make 2.5 s, longer than the habitat's restored interval of 2 s.
    EXPECT_NO_THROW(Frames(10, 0.25));
}

}  // namespace
