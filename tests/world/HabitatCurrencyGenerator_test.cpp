/*
 * Steps habitat generators through simulated time and checks the coins, attributes and prices that
 * result. Time gathers in a generator until an interval is full; the payout then enters
 * CurrencyPendingCollectList, where it waits for CollectPending or, from the first evolution on,
 * is credited at once. The levels in the saved record feed a chain of attributes: Income, then
 * IncomeXMultiplier, then FinalIncome, so an effect on one link shows in those after it. Some
 * tests step a generator by hand, while the clock test lets SimulationController do it from
 * frames. Tables a test replaces are written before the generator is created.
 */
#include "HabitatTestSupport.h"

#include "economy/AttrBigInt.h"
#include "economy/AttrDouble.h"
#include "economy/AttrInt.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/HeartCurrencyGenerator.h"
#include "world/SimulationController.h"

#include <memory>
#include <string>

using engine::BigInteger;
using plyfold::AttributeEffectOperation;
using plyfold::HabitatCurrencyGenerator;

namespace {

using HabitatKeys = plyfold::AttributeKeys::Habitat;

class HabitatGeneratorTest : public habitat_test::HabitatTest {
protected:
    // The generator stays tied to the caller's record: a level set on the record later shows in
    // the attributes without creating the generator again.
    std::shared_ptr<HabitatCurrencyGenerator> Generator(const std::shared_ptr<plyfold::HabitatCurrencyGeneratorData>& record) {
        return plyfold::SimulationController::Instance()->CreateHabitatCurrencyGenerator(record);
    }
    // Steps of the default 0.2 s tick.
    static void Ticks(HabitatCurrencyGenerator& generator, int n) {
        // 0.2f is slightly more than 0.2, so n ticks overshoot n x 0.2 s by a hair and a payout
        // due on an exact multiple is not missed through rounding.
        for (int i = 0; i < n; ++i) generator.Update(0.2f);
    }
    static BigInteger Value(const HabitatCurrencyGenerator& generator, const std::string& key) {
        return generator.attributes.GetBigIntValue(key);
    }
};

TEST_F(HabitatGeneratorTest, BeforeTheFirstEvolutionAPayoutWaitsAndTimeStandsStill) {
    // habitat_meadow: 10 coins every 2 s.
    auto generator = Generator(Own("habitat_meadow"));
    EXPECT_FALSE(generator->AutoCollect());

    Ticks(*generator, 10);  // 2.0000000298 s: one payout, a remainder of about 3e-8 s
    ASSERT_EQ(generator->CurrencyPendingCollectList.Count(), 1u);
    EXPECT_EQ(generator->CurrencyPendingCollectList[0], BigInteger(10));
    // Kept to be compared exactly later: equality shows that time stood still, where a tolerance
    // could hide a slow drift.
    const double remainder = generator->time.Value();
    EXPECT_LT(remainder, 1e-6);

    // However long it waits, nothing more is made and no time is counted.
    Ticks(*generator, 100);
    EXPECT_EQ(generator->CurrencyPendingCollectList.Count(), 1u);
    EXPECT_EQ(generator->time.Value(), remainder);
    EXPECT_EQ(Balance("COIN"), BigInteger(0));

    // Collecting does three things, each checked here: it returns the sum, credits the wallet and
    // empties the list, which lets time run again.
    EXPECT_EQ(generator->CollectPending(), BigInteger(10));
    EXPECT_EQ(Balance("COIN"), BigInteger(10));
    EXPECT_EQ(generator->CurrencyPendingCollectList.Count(), 0u);
    // The next payout needs the interval less the remainder: ten more ticks.
    Ticks(*generator, 9);
    // Nine ticks make 1.8 s, still short of 2 s even with the remainder.
    EXPECT_EQ(generator->CurrencyPendingCollectList.Count(), 0u);
    Ticks(*generator, 1);
    EXPECT_EQ(generator->CurrencyPendingCollectList.Count(), 1u);

    // Nothing waiting: nothing paid.
    generator->CollectPending();
    // The call above took the second payout, hence the balance of 20 below; this one finds an
    // empty list and returns 0.
    EXPECT_EQ(generator->CollectPending(), BigInteger(0));
    EXPECT_EQ(Balance("COIN"), BigInteger(20));
}

TEST_F(HabitatGeneratorTest, FromTheFirstEvolutionEveryPayoutIsCreditedAtOnce) {
    // Evolution 1 doubles the 10 coins; the wallet's update stream is not told of payouts.
    auto generator = Generator(Own("habitat_meadow", 1, 1));
    EXPECT_TRUE(generator->AutoCollect());
    int adds = 0;
    int resets = 0;
    // The callbacks capture local counters by reference, so the subscriptions are disposed before
    // the test returns.
    auto addSubscription = generator->CurrencyPendingCollectList.ObserveAdd().Subscribe(
        [&](const engine::rx::CollectionAddEvent<BigInteger>&) { ++adds; });
    auto resetSubscription =
        generator->CurrencyPendingCollectList.ObserveReset().Subscribe([&](engine::rx::Unit) { ++resets; });
    int walletUpdates = 0;
    auto walletSubscription = wallet().updateCurrencySubject.Subscribe([&](const std::string&) { ++walletUpdates; });

    Ticks(*generator, 30);  // 6 s: three payouts
    EXPECT_EQ(Balance("COIN"), BigInteger(60));
    EXPECT_EQ(generator->CurrencyPendingCollectList.Count(), 0u);
    // Even a payout credited at once passes through the list: one add and one reset for each,
    // though the list is empty whenever it is looked at between ticks.
    EXPECT_EQ(adds, 3);
    EXPECT_EQ(resets, 3);
    EXPECT_EQ(walletUpdates, 0);
    addSubscription.Dispose();
    resetSubscription.Dispose();
    walletSubscription.Dispose();
}

TEST_F(HabitatGeneratorTest, TheClocksTicksPayEveryHabitatAndTheHearts) {
    // meadow evolved (20 coins every 2 s, credited), pond not (10 coins every 4 s, waiting),
    // one heart every second.
    plyfold::SimulationController& simulation = *plyfold::SimulationController::Instance();
    simulation.AddHabitat(Own("habitat_meadow", 1, 1));
    simulation.AddHabitat(Own("habitat_pond"));
    simulation.AddHeartGenerator();
    simulation.Initialize();
    auto pond = std::dynamic_pointer_cast<HabitatCurrencyGenerator>(simulation.GetSimulationEntity("habitat_pond"));
    auto heart = simulation.GetSimulationEntites<plyfold::HeartCurrencyGenerator>().front();

    // Frames a hair longer than the period: one tick each, whatever the frame clock's rounding.
    constexpr double kFrame = 0.200001;
    // In 10 s the meadow pays five times 20. The pond makes one payout after 4 s and then stands
    // still, so the full interval ending at 8 s adds nothing. The hearts reach ten.
    Frames(50, kFrame);  // fifty ticks: ten simulated seconds
    EXPECT_EQ(Balance("COIN"), BigInteger(100));
    ASSERT_EQ(pond->CurrencyPendingCollectList.Count(), 1u);
    EXPECT_EQ(heart->CurrencyPendingCollectList.Count(), 10u);

    // Ten hearts wait: the heart generator stops; the pond waits for its tap.
    Frames(25, kFrame);
    EXPECT_EQ(heart->CurrencyPendingCollectList.Count(), 10u);
    EXPECT_EQ(pond->CurrencyPendingCollectList.Count(), 1u);
    // With -1 all ten waiting hearts are taken.
    EXPECT_EQ(heart->CollectPending(-1), BigInteger(10));
    EXPECT_EQ(pond->CollectPending(), BigInteger(10));
    // Fifteen seconds hold seven full intervals of 2 s for the meadow, 140 coins; the pond's
    // single payout adds 10.
    EXPECT_EQ(Balance("COIN"), BigInteger(7 * 20 + 10));  // seventy-five ticks
    EXPECT_EQ(Balance("HEART"), BigInteger(10));

    Frames(5, kFrame);
    // Collecting freed the heart generator: one more second gives one heart, with nothing made up
    // for the five seconds it stood still.
    EXPECT_EQ(heart->CurrencyPendingCollectList.Count(), 1u);
}

TEST_F(HabitatGeneratorTest, AWaitingPayoutKeepsItsAmountThroughAnUpgrade) {
    Table("HabitatConfig", R"(
      {"name":"habitat_meadow","id":"habitat_meadow","available":true,"index":1,"interval":1.0,
       "incomeType":"COIN","baseIncome":"100","incomeExponent":1.5,"incomeUpgradeType":"COIN",
       "baseIncomeUpgradeCost":"1","incomeUpgradeExponent":1.0,"multiplierConfigId":"multiplier_meadow",
       "incomeMultiplierUpgradeType":"HEART","baseMultiplierUpgradeCost":"1","multiplierUpgradeExponent":1.0,
       "visualId":"habitat_visual_meadow"})");
    auto record = Own("habitat_meadow");
    auto generator = Generator(record);
    EXPECT_EQ(Value(*generator, HabitatKeys::Income), BigInteger(150));  // 100 x 1.5 at level 1
    // Five ticks fill the one-second interval set in the table above.
    Ticks(*generator, 5);
    ASSERT_EQ(generator->CurrencyPendingCollectList.Count(), 1u);

    // The saved level drives the attributes at once.
    record->incomeLevel.SetValue(2);
    EXPECT_EQ(generator->attributes.GetIntValue(HabitatKeys::IncomeLevel), 2);
    // Level 2 gives 100 x 1.5^2 = 225.
    EXPECT_EQ(Value(*generator, HabitatKeys::Income), BigInteger(225));
    EXPECT_EQ(Value(*generator, HabitatKeys::FinalIncome), BigInteger(225));
    // The list holds amounts fixed when each payout was made, so 150 is paid although the income
    // now stands at 225.
    EXPECT_EQ(generator->CollectPending(), BigInteger(150));
}

TEST_F(HabitatGeneratorTest, PricesFollowTheLevelsAndTheMultiplierIsTheTablesSinglePrecisionValue) {
    // multiplier_grove holds 1.2 as a float: 1.2000000476837158, exactly scaled and truncated.
    Table("HabitatConfig", R"(
      {"name":"habitat_grove","id":"habitat_grove","available":true,"index":1,"interval":3.0,
       "incomeType":"COIN","baseIncome":"1000000000","incomeExponent":1.0,"incomeUpgradeType":"COIN",
       "baseIncomeUpgradeCost":"400","incomeUpgradeExponent":1.5,"multiplierConfigId":"multiplier_grove",
       "incomeMultiplierUpgradeType":"HEART","baseMultiplierUpgradeCost":"40","multiplierUpgradeExponent":2.0,
       "visualId":"habitat_visual_grove"})");
    // Income level 2 and multiplier level 1; the two prices below each follow their own level.
    auto record = Own("habitat_grove", 2, 1);
    auto generator = Generator(record);
    // The float is widened, not parsed again as a double: a plain 1.2 would not compare equal.
    EXPECT_EQ(generator->attributes.GetValue(HabitatKeys::IncomeMultiplier), static_cast<double>(1.2f));
    // The income of a thousand million makes the float's error visible: the product is
    // 1200000047.68 and loses its fraction, where a double 1.2 would give 1200000000.
    EXPECT_EQ(Value(*generator, HabitatKeys::IncomeXMultiplier), BigInteger(1200000047));
    EXPECT_EQ(Value(*generator, HabitatKeys::FinalIncome), BigInteger(1200000047));
    EXPECT_EQ(Value(*generator, HabitatKeys::IncomeUpgradeCost), BigInteger(900));  // 400 x 1.5^2
    EXPECT_EQ(Value(*generator, HabitatKeys::IncomeMultiplierUpgradeCost), BigInteger(80));  // 40 x 2^1
    EXPECT_EQ(generator->interval(), 3.0);

    // A shortened table: the last entry holds rather than failing the formula.
    record->incomeMultiplierLevel.SetValue(5);
    EXPECT_EQ(generator->attributes.GetValue(HabitatKeys::IncomeMultiplier), static_cast<double>(1.2f));
    EXPECT_TRUE(log.Contains("past the multiplier table"));
}

TEST_F(HabitatGeneratorTest, EffectsOnIncomeCarryThroughAndEffectsOnFinalIncomeStopThere) {
    // A single entry is enough here, as the multiplier level starts at 0 and the level is the
    // index into the table.
    Table("HabitatMultiplierConfig", R"({"name":"multiplier_meadow","id":"multiplier_meadow","multiplier":[1.5]})");
    Table("HabitatConfig", R"(
      {"name":"habitat_meadow","id":"habitat_meadow","available":true,"index":1,"interval":2.0,
       "incomeType":"COIN","baseIncome":"1","incomeExponent":1.0,"incomeUpgradeType":"COIN",
       "baseIncomeUpgradeCost":"1","incomeUpgradeExponent":1.0,"multiplierConfigId":"multiplier_meadow",
       "incomeMultiplierUpgradeType":"HEART","baseMultiplierUpgradeCost":"1","multiplierUpgradeExponent":1.0,
       "visualId":"habitat_visual_meadow"})");
    auto generator = Generator(Own("habitat_meadow"));
    EXPECT_EQ(Value(*generator, HabitatKeys::FinalIncome), BigInteger(1));  // 1 x 1.5, truncated

    auto doubleIncome = habitat_test::Effect(HabitatKeys::Income, AttributeEffectOperation::CumulativeMultiplier, 2.0);
    generator->attributes.ApplyEffect(doubleIncome);
    EXPECT_EQ(Value(*generator, HabitatKeys::Income), BigInteger(2));
    // 2 x 1.5 = 3. The effect acts on the income before the multiplier; doubling the truncated
    // product of 1 would give 2.
    EXPECT_EQ(Value(*generator, HabitatKeys::IncomeXMultiplier), BigInteger(3));
    EXPECT_EQ(Value(*generator, HabitatKeys::FinalIncome), BigInteger(3));

    auto tripleFinal = habitat_test::Effect(HabitatKeys::FinalIncome, AttributeEffectOperation::CumulativeMultiplier, 3.0);
    generator->attributes.ApplyEffect(tripleFinal);
    // An effect on FinalIncome does not reach back: the product stays 3 and only the last link
    // becomes 9.
    EXPECT_EQ(Value(*generator, HabitatKeys::IncomeXMultiplier), BigInteger(3));
    EXPECT_EQ(Value(*generator, HabitatKeys::FinalIncome), BigInteger(9));
    EXPECT_EQ(generator->finalIncome(), BigInteger(9));

    generator->attributes.RemoveEffect(doubleIncome);
    // Income is back to 1 and the product to 1.5, truncated to 1; the effect on FinalIncome still
    // applies and makes it 3.
    EXPECT_EQ(Value(*generator, HabitatKeys::FinalIncome), BigInteger(3));
}

TEST_F(HabitatGeneratorTest, EffectsAimedAtTheSavedLevelsNeverOverwriteThem) {
    auto record = Own("habitat_meadow", 7, 2);
    auto generator = Generator(record);
    // Two levels by three operations give six effects, each applied and removed alone so that none
    // can mask another.
    for (const std::string& key : {HabitatKeys::IncomeLevel, HabitatKeys::IncomeMultiplierLevel}) {
        for (auto operation : {AttributeEffectOperation::Add, AttributeEffectOperation::Override,
                               AttributeEffectOperation::CumulativeMultiplier}) {
            auto effect = habitat_test::Effect(key, operation, 3.0);
            generator->attributes.ApplyEffect(effect);
            // The record is what gets saved, so a temporary effect written into it would outlast
            // the effect. It is checked after applying and again after removing, as either step
            // could write.
            EXPECT_EQ(record->incomeLevel.Value(), 7) << key;
            EXPECT_EQ(record->incomeMultiplierLevel.Value(), 2) << key;
            generator->attributes.RemoveEffect(effect);
            EXPECT_EQ(record->incomeLevel.Value(), 7) << key;
            EXPECT_EQ(record->incomeMultiplierLevel.Value(), 2) << key;
        }
    }
    // The levels still drive the generator afterwards.
    EXPECT_EQ(Value(*generator, HabitatKeys::FinalIncome), BigInteger(30));
    record->incomeMultiplierLevel.SetValue(1);
    EXPECT_EQ(Value(*generator, HabitatKeys::FinalIncome), BigInteger(20));
    EXPECT_TRUE(log.Contains("is not applied"));
}

TEST_F(HabitatGeneratorTest, AHabitatMissingFromTheTablePaysNothingAndNeverGenerates) {
    auto generator = Generator(Own("habitat_unknown"));
    // Without a configuration the interval reads -1, the same negative value with which the
    // content marks a habitat that does not pay.
    EXPECT_EQ(generator->interval(), -1.0);
    EXPECT_EQ(generator->finalIncome(), BigInteger(0));
    Ticks(*generator, 50);
    EXPECT_EQ(generator->CurrencyPendingCollectList.Count(), 0u);
    // Ten seconds of ticks leave the clock at exactly 0: time is not even gathered, so no payout
    // builds up.
    EXPECT_EQ(generator->time.Value(), 0.0);
}

}  // namespace
