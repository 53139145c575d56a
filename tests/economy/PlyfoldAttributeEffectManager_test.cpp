/*
 * Checks that an effect added to the manager reaches the attribute sets its targeting names and
 * leaves the others alone. Effects and the entities they act on may come in either order: adding
 * an effect applies it to what is registered, and registering a habitat applies the effects
 * already in force. Removing an effect takes it off again, also from habitats that came after it.
 * Expected incomes are computed from a base value and the effects in play, so they show the order
 * of the operations as well.
 */
#include "support/EngineFixture.h"

#include "data/config/GameConfigManager.h"
#include "economy/AttrBigInt.h"
#include "economy/AttrDouble.h"
#include "economy/AttrInt.h"
#include "economy/AttributeKeys.h"
#include "economy/AttributeTestSupport.h"
#include "economy/PlyfoldAttributeEffectManager.h"
#include "economy/PlyfoldWorld.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/HeartCurrencyGenerator.h"
#include "world/MaterialBoxManager.h"
#include "world/MaterialCurrencyGenerator.h"
#include "world/SimulationController.h"

#include <memory>
#include <string>

using engine::BigInteger;
using plyfold::AttributeEffectTargetingType;
using plyfold::PlyfoldAttributeEffect;
using plyfold::PlyfoldAttributeEffectManager;
using plyfold::SimulationController;
using Op = plyfold::AttributeEffectOperation;
using Targeting = plyfold::AttributeEffectTargetingType;

namespace {

// A single effect with its own "Value"; `level` scales it so tests can change it the way owners do.
std::shared_ptr<PlyfoldAttributeEffect> Effect(const std::string& attribute, Op op, double value, Targeting targeting,
                                               const std::string& targetId = "", const std::string& tag = "t") {
    // The level starts at 1, so an effect first acts with exactly the value passed in. At level 3
    // a value of 10 acts as 30.
    auto level = std::make_shared<plyfold::AttrInt>();
    level->SetValue(1);
    auto strength = std::make_shared<plyfold::AttrDouble>();
    // The formula holds the level by shared pointer and so keeps it alive. Declaring it as a
    // dependency is what lets a change of level reach the strength and whatever was computed from
    // it.
    strength->SetFormula([level, value] { return value * level->Value(); }).AddDependencies({level.get()});
    plyfold::AttributeSet parameters;
    parameters.Set(plyfold::AttributeKeys::AttributeEffect::Level, level);
    parameters.Set(plyfold::AttributeKeys::AttributeEffect::Value, strength);
    return std::make_shared<PlyfoldAttributeEffect>(tag, attribute, op, targeting, targetId, std::move(parameters),
                                                    plyfold::AttributeEffectType::Single, "");
}

// A template because habitat and heart generators are different types that both carry an attribute
// set. An entity needs this attribute before an effect on "Income" has something to act on.
template <class Generator>
void GiveIncome(Generator& generator, long income) {
    auto attribute = std::make_shared<plyfold::AttrBigInt>();
    attribute->SetBaseValue(BigInteger(income));
    generator.attributes.Set("Income", attribute);
}

// Gives each test freshly loaded singletons and helpers to register habitats with a known income.
class EffectManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The configuration is reset before the manager is fetched, so nothing the manager reads
        // from it comes from an earlier test.
        plyfold::GameConfigManager::ResetInstanceForTests();
        manager = PlyfoldAttributeEffectManager::Instance();
    }
    void TearDown() override {
        EngineTest::TearDown();
        plyfold::GameConfigManager::ResetInstanceForTests();
    }

    // A habitat generator with an "Income" of its own, registered under its id.
    std::shared_ptr<plyfold::HabitatCurrencyGenerator> AddHabitat(const std::string& id, long income = 100) {
        // The id serves both as the generator's configId and as its key among the entities, so an
        // effect aimed at that id finds the same habitat either way.
        auto data = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
        data->configId = id;
        auto generator = std::make_shared<plyfold::HabitatCurrencyGenerator>();
        generator->data = data;
        GiveIncome(*generator, income);
        // Must come last: registering is the moment the active effects are applied, and by then
        // the generator needs its data and its income. No test makes a further call to bring a new
        // habitat up to date.
        SimulationController::Instance()->simulationEntities.Add(id, generator);
        return generator;
    }

    static BigInteger IncomeOf(const plyfold::BaseSimulationEntity& entity) {
        return entity.attributes.GetBigIntValue("Income");
    }

    // Borrowed from the singleton and fetched anew for each test; the fixture does not own it.
    PlyfoldAttributeEffectManager* manager = nullptr;
};

// The heart generator carries an "Income" too and keeps its 7, so targeting goes by the kind of
// entity and not merely by the attribute's name.
TEST_F(EffectManagerTest, AHabitatWideEffectReachesEveryHabitatOnlyWhileActive) {
    auto meadow = AddHabitat("habitat_meadow", 100);
    auto pond = AddHabitat("habitat_pond", 50);
    auto heart = std::make_shared<plyfold::HeartCurrencyGenerator>();
    GiveIncome(*heart, 7);
    SimulationController::Instance()->simulationEntities.Add("Heart", heart);

    auto twice = Effect("Income", Op::CumulativeMultiplier, 2, Targeting::HabitatAll);
    manager->AddEffect(twice);
    EXPECT_EQ(IncomeOf(*meadow), BigInteger(200));
    EXPECT_EQ(IncomeOf(*pond), BigInteger(100));
    EXPECT_EQ(IncomeOf(*heart), BigInteger(7));

    // A habitat unlocked later receives the effects in force.
    auto grove = AddHabitat("habitat_grove", 10);
    EXPECT_EQ(IncomeOf(*grove), BigInteger(20));

    manager->RemoveEffect(twice);
    EXPECT_EQ(IncomeOf(*meadow), BigInteger(100));
    // The grove was registered after the effect was added, so removal has to cover later targets
    // and not just those present at the time.
    EXPECT_EQ(IncomeOf(*grove), BigInteger(10));
    EXPECT_EQ(manager->plyfoldEffects.Count(), 0u);
}

// Adding an effect whose habitat does not exist yet is allowed. It stays in force without touching
// the meadow and takes hold when the pond is registered: 50 + 5 = 55.
TEST_F(EffectManagerTest, AHabitatEffectWaitsForItsHabitatsGenerator) {
    auto meadow = AddHabitat("habitat_meadow", 100);
    auto forPond = Effect("Income", Op::Add, 5, Targeting::HabitatSpecific, "habitat_pond");
    manager->AddEffect(forPond);
    EXPECT_EQ(IncomeOf(*meadow), BigInteger(100));
    auto pond = AddHabitat("habitat_pond", 50);
    EXPECT_EQ(IncomeOf(*pond), BigInteger(55));
    EXPECT_EQ(IncomeOf(*meadow), BigInteger(100));
}

// Sets up every target before the effects are added. The two Material effects share one targeting
// type but belong to different sets: the chance is on the generator and the size on the box, so
// the attribute's name settles which one receives the effect.
TEST_F(EffectManagerTest, HeartGlobalAndMaterialEffectsFindTheirSets) {
    auto heart = std::make_shared<plyfold::HeartCurrencyGenerator>();
    GiveIncome(*heart, 3);
    SimulationController::Instance()->simulationEntities.Add("Heart", heart);
    auto material = std::make_shared<plyfold::MaterialCurrencyGenerator>();
    auto chance = std::make_shared<plyfold::AttrDouble>();
    material->attributes.Set("ExtraMaterialChance", chance);
    SimulationController::Instance()->simulationEntities.Add("MaterialGenerator", material);
    auto box = std::make_shared<plyfold::MaterialBox>();
    auto size = std::make_shared<plyfold::AttrInt>();
    size->SetBaseValue(10);
    box->attributes.Set("BoxSize", size);
    plyfold::MaterialBoxManager::Instance()->materialBox = box;

    manager->AddEffect(Effect("Income", Op::Add, 2, Targeting::Heart));
    manager->AddEffect(Effect("ExtraMaterialChance", Op::Add, 0.25, Targeting::Material));
    manager->AddEffect(Effect("BoxSize", Op::Add, 5, Targeting::Material));
    manager->AddEffect(Effect("DoubleHeartChance", Op::Override, 0.5, Targeting::Global));

    EXPECT_EQ(IncomeOf(*heart), BigInteger(5));
    EXPECT_EQ(material->attributes.GetValue("ExtraMaterialChance"), 0.25);
    EXPECT_EQ(box->attributes.GetIntValue("BoxSize"), 15);
    EXPECT_EQ(plyfold::PlyfoldWorld::Instance()->globalAttributes.GetValue("DoubleHeartChance"), 0.5);
}

// A composite is added and removed as one, but each member keeps its own targeting. The meadow
// gets one member, the pond two and the global set the third.
TEST_F(EffectManagerTest, CompositeMembersTargetEachOnTheirOwn) {
    auto meadow = AddHabitat("habitat_meadow", 100);
    auto pond = AddHabitat("habitat_pond", 100);
    auto allHabitats = Effect("Income", Op::Add, 1, Targeting::HabitatAll);
    auto pondOnly = Effect("Income", Op::CumulativeMultiplier, 3, Targeting::HabitatSpecific, "habitat_pond");
    auto global = Effect("BoxReward", Op::Add, 1, Targeting::Global);
    auto pack = std::make_shared<PlyfoldAttributeEffect>(
        "shop", plyfold::AttributeEffectType::Composite,
        std::vector<std::shared_ptr<PlyfoldAttributeEffect>>{allHabitats, pondOnly, global}, "");

    manager->AddEffect(pack);
    EXPECT_EQ(IncomeOf(*meadow), BigInteger(101));
    // Additions come before multiplication: (100 + 1) x 3 = 303, where the other order would give
    // 301.
    EXPECT_EQ(IncomeOf(*pond), BigInteger(303));
    // The global attribute stands at 1 without effects, as the last check after removal confirms,
    // so adding 1 gives 2.
    EXPECT_EQ(plyfold::PlyfoldWorld::Instance()->globalAttributes.GetValue("BoxReward"), 2.0);
    EXPECT_EQ(manager->GetActiveSingleEffects().size(), 3u);

    auto grove = AddHabitat("habitat_grove", 10);
    // The new habitat gets the habitat-wide member only, as the tripling is bound to the pond's
    // id.
    EXPECT_EQ(IncomeOf(*grove), BigInteger(11));

    manager->RemoveEffect(pack);
    EXPECT_EQ(IncomeOf(*pond), BigInteger(100));
    EXPECT_EQ(IncomeOf(*grove), BigInteger(10));
    EXPECT_EQ(plyfold::PlyfoldWorld::Instance()->globalAttributes.GetValue("BoxReward"), 1.0);
}

// The strength goes from 10 x 1 to 10 x 3, so the income moves from 110 to 130. A change stacked
// on top of the old strength would give 140.
TEST_F(EffectManagerTest, ALevelChangeRecomputesTheTargetsWithoutReapplying) {
    auto meadow = AddHabitat("habitat_meadow", 100);
    auto effect = Effect("Income", Op::Add, 10, Targeting::HabitatAll);
    manager->AddEffect(effect);
    EXPECT_EQ(IncomeOf(*meadow), BigInteger(110));

    const auto& income = meadow->attributes["Income"];
    // Has to be attached before the level changes, or the notification would be missed.
    attribute_test::Counter changes(*income);
    effect->Attributes().Get<plyfold::AttrInt>("Level")->SetValue(3);
    EXPECT_EQ(IncomeOf(*meadow), BigInteger(130));
    // Still one entry: the effect in place was recomputed, not removed and added again beside
    // itself.
    EXPECT_EQ(income->effects().size(), 1u);
    // At least one notification is required; the exact number is left open.
    EXPECT_GE(changes.count, 1);
}

// One habitat is registered before the two effects and one after them, and both must end with the
// same income. The override replaces the base of 100 with 40 and the addition then makes 42; with
// the override acting last, 40 would remain.
TEST_F(EffectManagerTest, EffectsAndGeneratorsMayComeInEitherOrder) {
    auto first = Effect("Income", Op::Override, 40, Targeting::HabitatAll, "", "a");
    auto second = Effect("Income", Op::Add, 2, Targeting::HabitatAll, "", "b");

    auto early = AddHabitat("early", 100);
    manager->AddEffect(first);
    manager->AddEffect(second);
    auto late = AddHabitat("late", 100);
    EXPECT_EQ(IncomeOf(*early), BigInteger(42));
    EXPECT_EQ(IncomeOf(*late), BigInteger(42));
}

}  // namespace
