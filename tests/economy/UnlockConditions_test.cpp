/*
 * Pins down how unlock conditions are judged, from the number a condition measures to the
 * notification that it has come to hold. Tests put state straight into the save data and the
 * singleton managers, then ask through conditions(), with a hand-built query, loose arguments or a
 * record written by WriteConditions. A query's type selects what is measured, its operation
 * compares that progress with the target, and a composite measures how many of its members hold.
 * Streams depend on order as well: a counter has to be started before the collections it should
 * count, and a subscription made before the change it should see.
 */
#include "ConditionsFixture.h"

#include "animals/PlyfoldAnimalManager.h"
#include "economy/CurrencyManager.h"
#include "economy/PlyfoldWorld.h"
#include "economy/PowerupRewardManager.h"
#include "economy/config/PowerupRewardConfig.h"
#include "economy/config/UnlockConditionConfig.h"
#include "modes/DecoManager.h"
#include "painting/PlyfoldPaintToolDataManager.h"
#include "tutorial/TutorialManager.h"
#include "support/TutorialsRegistered.h"
#include "ui/ViewManager.h"
#include "ui/ViewPanel.h"
#include "world/PlyfoldExplorationManager.h"
#include "world/PlyfoldPowerupRewardVisualController.h"
#include "world/SimulationController.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace plyfold;
using economy_testing::Condition;
using engine::BigInteger;
using Type = UnlockConditionType;
using Op = UnlockConditionOperation;

namespace {

// Adds builders that write one piece of game state each, bypassing the game's own purchase and
// unlock paths. A test can therefore set up exactly the numbers a condition reads. The builders
// that return a record hand back the same shared object that sits in the save, so changing it
// later changes the game state.
class UnlockConditionTest : public economy_testing::ConditionsTest {
protected:
    // The tutorial conditions here measure the saved list, as in a build with every tutorial.
    void SetUp() override {
        ConditionsTest::SetUp();
        testing_support::RegisterEveryTutorial();
    }
    // Builds a query without any record in the condition table. The operation is left at the
    // default of UnlockConditionQuery, so a test that cares about the comparison sets it
    // afterwards. For most types targetId names the thing measured, and subTarget matters to
    // PlyfoldExplorationLevel, where it is the lowest level that counts.
    static UnlockConditionQuery Query(Type type, std::string targetId = {}, long target = 0, long subTarget = 0) {
        UnlockConditionQuery query;
        query.system = "Default";
        query.type = type;
        query.targetId = std::move(targetId);
        query.target = BigInteger(target);
        query.subTarget = BigInteger(subTarget);
        return query;
    }

    // Sets the balance outright instead of adding to it, and does so through the live currency
    // object, so streams already subscribed to COIN see the change.
    void SetCoins(long amount) { CurrencyManager::Instance()->GetCurrency("COIN")->SetValue(BigInteger(amount)); }

    // Replaces whatever record the id had. Called after a subscription, it also serves as the
    // event "a new animal appeared", which the stream for plyfold_new has to notice although no
    // record existed when it was subscribed.
    std::shared_ptr<PlyfoldAnimalData> OwnAnimal(const std::string& id, int32_t count) {
        auto record = std::make_shared<PlyfoldAnimalData>(id);
        record->count.SetValue(count);
        PlyfoldAnimalManager::animals().Set(id, record);
        return record;
    }
    // Instances live in a map of their own, apart from the owned count: BuildWorld owns
    // plyfold_star four times without a single instance. Only experience is stored here; the level
    // a condition compares is worked out from it.
    void AddInstance(const std::string& renderId, const std::string& animalId, int32_t exp) {
        auto instance = std::make_shared<PlyfoldAnimalInstanceData>();
        instance->id = renderId;
        instance->configId = animalId;
        instance->explorationExp = exp;
        PlyfoldAnimalManager::animalInstances().Set(renderId, instance);
    }
    std::shared_ptr<PlyfoldDecoData> OwnDeco(const std::string& id, int32_t count) {
        auto record = std::make_shared<PlyfoldDecoData>();
        record->configId = id;
        record->count.SetValue(count);
        DecoManager::decoData().plyfoldDecos.Set(id, record);
        return record;
    }
    // The list accepts several visuals with the same rewardId, and PowerupRewardVisualCreate
    // counts entries, not distinct ids. Two calls with powerup_box therefore give a progress of 2.
    void AddVisual(const std::string& rewardId) {
        auto visual = std::make_shared<PowerupRewardVisualData>();
        visual->rewardId = rewardId;
        PlyfoldPowerupRewardVisualController::Instance()->InGameItemVisualDatas.Add(visual);
    }
    // A page of the views below the view registry.
    ViewPanel* AddPanel(const std::string& name) {
        // The object's name is what a ViewPanelShow condition looks for, so it must equal the
        // targetId. A name that no panel under the ViewManager carries gives no progress stream at
        // all.
        auto* object = engine::GameObject::Create(name);
        object->transform().SetParent(&ViewManager::Instance()->transform());
        return object->AddComponent<ViewPanel>();
    }
    // Writes the saved buff list only. That is enough for GetUnlockConditionProgress, but a test
    // of the progress stream also has to enter the buff in PlyfoldWorld's buffEffectLookup.
    void AddBuff(const std::string& effectId) {
        auto buff = std::make_shared<PlyfoldBuff>();
        buff->attributeEffectId = effectId;
        save().plyfoldWorldEffectData.buffs.Add(buff);
    }

    // A little of everything the conditions measure.
    void BuildWorld() {
        // The arguments after the id are income level and evolution level. The levels add up to
        // the 3 + 5 = 8 that HabitatUpgradeCount expects, and the two records to the 2 of
        // HabitatUnlockCount. Changing a number here shifts expected values in both tests that use
        // this world.
        OwnHabitat("habitat_meadow", 3, 2);
        OwnHabitat("habitat_pond", 5, 0);
        OwnAnimal("plyfold1", 2);
        OwnAnimal("plyfold2", 1);
        // Owned in a larger number than the others so that a mistake shows: a NormalPlyfoldCount
        // without an id must give 2 + 1 = 3 and leave these four out, while naming plyfold_star
        // gives 4.
        OwnAnimal("plyfold_star", 4);
        AddInstance("r1", "plyfold1", 150);  // exploration level 2
        AddInstance("r2", "plyfold1", 50);   // level 1
        AddInstance("r3", "plyfold2", 400);  // level 2
        TutorialManager::tutorialData().finished.Add("Introduction");
        SetCoins(700);
        OwnDeco("deco_lantern", 3);
        PlyfoldPaintToolDataManager::Instance()->AddPaintTool("tool_glitter");
        // This tool has a record but was not added through AddPaintTool. Its progress must be 0,
        // which shows that a record alone does not count as having the tool.
        auto chalk = std::make_shared<CollectablePaintToolData>();
        chalk->id = "tool_chalk";
        PlyfoldPaintToolDataManager::paintToolDataCollection().collectablePaintToolData.Set("tool_chalk", chalk);
        auto package = std::make_shared<ShopPackageData>();
        package->id = "pack_starter";
        package->purchasedCount = 2;
        save().shopData.shopPackageData.Set("pack_starter", package);
        AddVisual("powerup_box");
        AddVisual("powerup_ship");
        AddVisual("powerup_box");
        AddBuff("buff_double_coin");
    }
};

// A key is the system, an underscore and the enumerator's name, so renaming an enumerator changes
// its keys. A system may contain underscores itself, as powerup_box_1 does, which means a key
// cannot be split at its first underscore. A value without an enumerator falls back to its number:
// 42 gives Default_42.
TEST_F(UnlockConditionTest, RecordKeysJoinSystemAndTypeName) {
    struct Case {
        std::string system;
        Type type;
        std::string key;
    };
    const std::vector<Case> cases = {
        {"Default", Type::PlyfoldHeartCount, "Default_PlyfoldHeartCount"},
        {"Default", Type::RewardBoxCount, "Default_RewardBoxCount"},
        {"Questad", Type::NerverUnlock, "Questad_NerverUnlock"},
        {"Questdefault", Type::HabitatEvoCount, "Questdefault_HabitatEvoCount"},
        {"powerup_box_1", Type::CameraMissionReward, "powerup_box_1_CameraMissionReward"},
        {"Default", static_cast<Type>(42), "Default_42"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnlockConditionManager::GetRecordKey(c.system, c.type), c.key);
        UnlockConditionQuery query;
        query.system = c.system;
        query.type = c.type;
        EXPECT_EQ(query.recordKey(), c.key);
    }
    UnlockConditionQuery query = Query(Type::RewardBoxCount);
    // A key set explicitly wins over the one derived from system and type.
    query.set_recordKey("Default_Custom");
    EXPECT_EQ(query.recordKey(), "Default_Custom");
}

// The constructor rewrites a composite as an ordinary comparison on the number of members that
// hold. CompositeAll takes the member count as target, here 3, and ignores the 0 in the record;
// CompositeAny keeps the record's own target, here 2. Both then use GreaterOrEqual. Members become
// subqueries in record order and take over the system given to the parent.
TEST_F(UnlockConditionTest, QueriesFromRecordsTurnCompositesIntoMemberCounts) {
    WriteConditions({
        {"meadow_3", Type::HabitatLevel, "habitat_meadow", 3},
        {"coin_1000", Type::CurrencyCurrentValue, "COIN", 1000},
        {"never", Type::NerverUnlock},
        {"all_three", Type::Composite, "", 0, Op::CompositeAll, {"meadow_3", "coin_1000", "never"}},
        {"any_two", Type::Composite, "", 2, Op::CompositeAny, {"meadow_3", "coin_1000", "never"}},
        {"lonely_all", Type::CurrencyCurrentValue, "COIN", 5, Op::CompositeAll},
    });
    UnlockConditionQuery all(Config("all_three"), "Questad");
    EXPECT_EQ(all.id, "all_three");
    EXPECT_EQ(all.operation, Op::GreaterOrEqual);
    EXPECT_EQ(all.target, BigInteger(3));
    // Fatal on purpose, since the following lines index into the list.
    ASSERT_EQ(all.subqueries.size(), 3u);
    EXPECT_EQ(all.subqueries[1].id, "coin_1000");
    EXPECT_EQ(all.subqueries[1].system, "Questad");
    EXPECT_EQ(all.recordKey(), "Questad_Composite");

    UnlockConditionQuery any(Config("any_two"), "Default");
    EXPECT_EQ(any.operation, Op::GreaterOrEqual);
    EXPECT_EQ(any.target, BigInteger(2));

    // Without members the operation stays, and compares as at least.
    UnlockConditionQuery lonely(Config("lonely_all"), "Default");
    EXPECT_EQ(lonely.operation, Op::CompositeAll);
    SetCoins(5);
    EXPECT_TRUE(conditions().CheckUnlockCondition(lonely));
    SetCoins(4);
    EXPECT_FALSE(conditions().CheckUnlockCondition(lonely));
}

TEST_F(UnlockConditionTest, ProgressOfEveryType) {
    BuildWorld();
    const std::vector<std::pair<Type, long>> counted = {
        {Type::HabitatEvoCount, 11},    {Type::RewardBoxCount, 12},        {Type::TreasureShipCount, 13},
        {Type::PhotoMissionCount, 14},  {Type::TimeTokenCount, 15},        {Type::TreasureChestCount, 16},
        {Type::PlyfoldHeartCount, 17},  {Type::RewardedAdCount, 18},       {Type::ExplorationRewardCollectCount, 19},
        {Type::ExplorationStartCount, 20}, {Type::CameraMissionReward, 21},
    };
    // Every counted type gets a different value, 11 to 21, so a type that read its neighbour's
    // counter would fail instead of matching by chance.
    for (const auto& [type, value] : counted) SetCounter("Default", type, value);

    // Of the three members only the first holds: level 3 reaches 3, NerverUnlock reads -1 against
    // 0, and 700 coins miss 1000. The expected progress is 1, the number of members held, not a
    // sum of their progress.
    UnlockConditionQuery composite = Query(Type::Composite);
    composite.subqueries = {Query(Type::HabitatLevel, "habitat_meadow", 3), Query(Type::NerverUnlock),
                            Query(Type::CurrencyCurrentValue, "COIN", 1000)};

    struct Case {
        UnlockConditionQuery query;
        long progress;
    };
    // Some types use the target to choose what is measured. For CurrencyHabitatAffordable, 0 asks
    // about the unlock price and 1 about the upgrade price, and the progress is just 1 or 0.
    // PlyfoldExplorationLevel counts instances at or above subTarget: level 2 is reached by r1 and
    // r3, giving 2, or 1 when limited to plyfold1, and level 1 by all three. Unknown ids and
    // unknown types give 0, not an error.
    std::vector<Case> cases = {
        {Query(Type::HabitatLevel, "habitat_meadow"), 3},
        {Query(Type::HabitatLevel, "habitat_unknown"), 0},
        {Query(Type::NormalPlyfoldCount), 3},
        {Query(Type::NormalPlyfoldCount, "plyfold_star"), 4},
        {Query(Type::NormalPlyfoldCount, "plyfold_unowned"), 0},
        {Query(Type::NotInUse), 0},
        {Query(Type::CompleteTutorial, "Introduction"), 1},
        {Query(Type::CompleteTutorial, "EvolveHabitat01"), 0},
        {Query(Type::CurrencyCurrentValue, "COIN"), 700},
        {Query(Type::CurrencyCurrentValue, "GEM"), 0},
        {Query(Type::CurrencyHabitatAffordable, "habitat_meadow", 0), 1},  // unlock 500
        {Query(Type::CurrencyHabitatAffordable, "habitat_pond", 0), 0},    // unlock 5000
        {Query(Type::CurrencyHabitatAffordable, "habitat_meadow", 1), 1},  // upgrade 100
        {Query(Type::CurrencyHabitatAffordable, "habitat_pond", 1), 0},    // upgrade 1000
        {Query(Type::CurrencyHabitatAffordable, "habitat_unknown", 0), 0},
        {Query(Type::CurrencyHabitatAffordable, "habitat_unknown", 1), 0},
        {composite, 1},
        {Query(Type::NerverUnlock), -1},
        {Query(Type::ViewPanelShow, "shop_panel"), 0},
        {Query(Type::HabitatEvoLevel, "habitat_meadow"), 2},
        {Query(Type::HabitatEvoLevel, "habitat_unknown"), 0},
        {Query(Type::DecoCount, "deco_lantern"), 3},
        {Query(Type::DecoCount, "deco_bench"), 0},
        {Query(Type::PaintTool, "tool_glitter"), 1},
        {Query(Type::PaintTool, "tool_chalk"), 0},
        {Query(Type::PaintTool, "tool_unknown"), 0},
        {Query(Type::PlyfoldExplorationLevel, "plyfold1", 0, 2), 1},
        {Query(Type::PlyfoldExplorationLevel, "", 0, 2), 2},
        {Query(Type::PlyfoldExplorationLevel, "", 0, 1), 3},
        {Query(Type::PlyfoldExplorationLevel, "", 0, 3), 0},
        {Query(Type::ShopPackagePurchased, "pack_starter"), 2},
        {Query(Type::ShopPackagePurchased, "pack_gems"), 0},
        {Query(Type::HabitatUpgradeCount), 8},
        {Query(Type::HabitatUnlockCount), 2},
        {Query(Type::PowerupRewardVisualCreate, "powerup_box"), 2},
        {Query(Type::PowerupRewardVisualCreate, "powerup_crane"), 0},
        {Query(Type::CurrencyPlyfoldAffordable, "plyfold1"), 0},  // 100 x 6^3 coins
        {Query(Type::GlobalEffectExists, "buff_double_coin"), 1},
        {Query(Type::GlobalEffectExists, "buff_fast_hearts"), 0},
        {Query(static_cast<Type>(42)), 0},
    };
    for (const auto& [type, value] : counted) cases.push_back({Query(type), value});

    for (Case& c : cases) {
        const std::string label = engine::Enum::GetName(c.query.type) + " " + c.query.targetId;
        EXPECT_EQ(conditions().GetUnlockConditionProgress(c.query), BigInteger(c.progress)) << label;
    }

    // A counter another system keeps is not read.
    UnlockConditionQuery quest = Query(Type::RewardBoxCount);
    quest.system = "Questdefault";
    quest.set_recordKey("");
    // The Default counter stands at 12 at this point, so a 0 can only come from looking under the
    // other system.
    EXPECT_EQ(conditions().GetUnlockConditionProgress(quest), BigInteger(0));

    // A free condition reads its target and holds, whatever the game state.
    UnlockConditionQuery free = Query(Type::HabitatLevel, "habitat_unknown", 9);
    // Without the flag this query would read 0 for the unknown habitat and miss its target of 9.
    // With it the progress equals the target, so displays of progress and the check agree.
    free.free = true;
    EXPECT_EQ(conditions().GetUnlockConditionProgress(free), BigInteger(9));
    EXPECT_TRUE(conditions().CheckUnlockCondition(free));
}

// Each operation is tried at the target of 100 or right next to it, where an off-by-one would
// show. The composite operations have nothing to count on a query without members and compare as
// at least. That includes CompositeNone, which does not negate: 99 fails and 100 holds.
TEST_F(UnlockConditionTest, OperationsCompareProgressWithTarget) {
    struct Case {
        Op operation;
        long balance;
        bool holds;
    };
    const std::vector<Case> cases = {
        {Op::LessThan, 99, true},        {Op::LessThan, 100, false},      {Op::Equal, 100, true},
        {Op::Equal, 101, false},         {Op::GreaterThan, 100, false},   {Op::GreaterThan, 101, true},
        {Op::LessOrEqual, 100, true},    {Op::LessOrEqual, 101, false},   {Op::GreaterOrEqual, 99, false},
        {Op::GreaterOrEqual, 100, true}, {Op::CompositeNone, 99, false},  {Op::CompositeNone, 100, true},
        {Op::CompositeAll, 100, true},   {Op::CompositeAny, 99, false},
    };
    for (const Case& c : cases) {
        SetCoins(c.balance);
        UnlockConditionQuery query = Query(Type::CurrencyCurrentValue, "COIN", 100);
        query.operation = c.operation;
        EXPECT_EQ(conditions().CheckUnlockCondition(query), c.holds)
            << engine::Enum::GetName(c.operation) << " at " << c.balance;
    }
}

// These types measure nothing in the state set up here. NerverUnlock reads -1, so the usual
// targets from 0 up are out of reach and only a target as low as -1 would hold. NotInUse reads 0,
// as does ViewPanelShow in a plain check, so a record of either type with target 0 holds at once.
TEST_F(UnlockConditionTest, ConstantTypesHoldOnlyForLowTargets) {
    struct Case {
        Type type;
        long target;
        bool holds;
    };
    const std::vector<Case> cases = {
        {Type::NerverUnlock, 0, false}, {Type::NerverUnlock, 5, false}, {Type::NerverUnlock, -1, true},
        {Type::NotInUse, 0, true},      {Type::NotInUse, 1, false},     {Type::ViewPanelShow, 0, true},
        {Type::ViewPanelShow, 1, false},
    };
    for (const Case& c : cases) {
        UnlockConditionQuery query = Query(c.type, "", c.target);
        EXPECT_EQ(conditions().CheckUnlockCondition(query), c.holds) << engine::Enum::GetName(c.type) << " " << c.target;
    }
}

// The last argument is the answer for a condition that cannot be looked up. An empty id and a null
// record mean "no condition" and return it directly, while an id that the table lacks returns it
// and leaves a log entry.
TEST_F(UnlockConditionTest, EmptyAndMissingIdsAnswerTheDefault) {
    WriteConditions({{"coin_100", Type::CurrencyCurrentValue, "COIN", 100}});
    EXPECT_FALSE(conditions().CheckUnlockCondition(std::string(), "", false));
    EXPECT_TRUE(conditions().CheckUnlockCondition(std::string(), "", true));
    // Has to come before the lookups of coin_missing, which do write to the log.
    EXPECT_TRUE(log.Messages().empty());

    EXPECT_FALSE(conditions().CheckUnlockCondition("coin_missing", "", false));
    EXPECT_TRUE(conditions().CheckUnlockCondition("coin_missing", "", true));
    EXPECT_TRUE(log.Contains("CheckUnlockCondition config not found - coin_missing"));

    const UnlockConditionConfig* none = nullptr;
    EXPECT_TRUE(conditions().CheckUnlockCondition(none, "", true));
    EXPECT_FALSE(conditions().CheckUnlockCondition(none, "", false));

    // A record that exists is checked whatever the default.
    SetCoins(100);
    EXPECT_TRUE(conditions().CheckUnlockCondition("coin_100", "", false));
    SetCoins(99);
    EXPECT_FALSE(conditions().CheckUnlockCondition("coin_100", "", true));
}

// Checks built from loose arguments carry no operation, so reaching the target is enough: 250
// coins satisfy 250 but not 251. The last argument is the system whose counters are read, and the
// two boxes recorded under Questdefault count only when that system is named.
TEST_F(UnlockConditionTest, AdHocConditionsCompareAsAtLeast) {
    SetCoins(250);
    EXPECT_TRUE(conditions().CheckUnlockCondition(Type::CurrencyCurrentValue, "COIN", BigIntegerWrapper(BigInteger(250)), ""));
    EXPECT_FALSE(conditions().CheckUnlockCondition(Type::CurrencyCurrentValue, "COIN", BigIntegerWrapper(BigInteger(251)), ""));
    SetCounter("Questdefault", Type::RewardBoxCount, 2);
    EXPECT_TRUE(conditions().CheckUnlockCondition(Type::RewardBoxCount, "", BigIntegerWrapper(BigInteger(2)), "Questdefault"));
    EXPECT_FALSE(conditions().CheckUnlockCondition(Type::RewardBoxCount, "", BigIntegerWrapper(BigInteger(2)), ""));
}

// any_one, any_two and all share the same three members and differ only in how many must hold.
// That lets one change of the balance move them independently.
TEST_F(UnlockConditionTest, CompositesCountTheirMembersThatHold) {
    WriteConditions({
        {"meadow_3", Type::HabitatLevel, "habitat_meadow", 3},
        {"coin_1000", Type::CurrencyCurrentValue, "COIN", 1000},
        {"never", Type::NerverUnlock},
        {"all", Type::Composite, "", 0, Op::CompositeAll, {"meadow_3", "coin_1000", "never"}},
        {"any_one", Type::Composite, "", 1, Op::CompositeAny, {"meadow_3", "coin_1000", "never"}},
        {"any_two", Type::Composite, "", 2, Op::CompositeAny, {"meadow_3", "coin_1000", "never"}},
        {"all_but_never", Type::Composite, "", 0, Op::CompositeAll, {"meadow_3", "coin_1000"}},
        {"with_missing", Type::Composite, "", 0, Op::CompositeAll, {"meadow_3", "no_such_condition"}},
    });
    // Now meadow_3 is the one member that holds: 1 reaches the target of any_one, but not the 2 of
    // any_two or the 3 of all.
    OwnHabitat("habitat_meadow", 3);
    SetCoins(10);
    EXPECT_TRUE(conditions().CheckUnlockCondition("any_one", "", false));
    EXPECT_FALSE(conditions().CheckUnlockCondition("any_two", "", false));
    EXPECT_FALSE(conditions().CheckUnlockCondition("all", "", false));
    EXPECT_EQ(conditions().GetUnlockConditionProgress(Config("all"), "Default"), BigInteger(1));

    // The balance brings the count to two. That satisfies any_two and the two-member
    // all_but_never, while all still needs 3 and its NerverUnlock member cannot supply the third.
    SetCoins(1000);
    EXPECT_TRUE(conditions().CheckUnlockCondition("any_two", "", false));
    EXPECT_TRUE(conditions().CheckUnlockCondition("all_but_never", "", false));
    EXPECT_FALSE(conditions().CheckUnlockCondition("all", "", false));

    // A member the table lacks is logged and counts as held, as a missing condition does elsewhere.
    EXPECT_TRUE(conditions().CheckUnlockCondition("with_missing", "", false));
    EXPECT_TRUE(log.Contains("Key not found : no_such_condition"));
}

// The trailing true in the record is the free flag. No habitat is owned here, so level 4 would
// otherwise be out of reach; the reported progress is the target itself.
TEST_F(UnlockConditionTest, AFreeRecordHoldsAtOnce) {
    WriteConditions({{"free_meadow", Type::HabitatLevel, "habitat_meadow", 4, Op::GreaterOrEqual, {}, true}});
    EXPECT_TRUE(conditions().CheckUnlockCondition("free_meadow", "", false));
    EXPECT_EQ(conditions().GetUnlockConditionProgress(Config("free_meadow"), "Default"), BigInteger(4));
}

// The counter map of a system comes into being on first use, with no StartRecord needed. A plain
// check is therefore not free of side effects: it can add an entry to the save. Code that treats
// the presence of a map as a sign of active recording has to allow for this.
TEST_F(UnlockConditionTest, EvaluatingASystemCreatesItsCounterMap) {
    UnlockConditionQuery query = Query(Type::RewardBoxCount, "", 1);
    query.system = "";
    conditions().GetRecord(query);
    EXPECT_NE(save().unlockConditionRecord.records.find("Default"), nullptr);

    query.system = "Questad";
    conditions().CheckUnlockCondition(query);
    EXPECT_NE(save().unlockConditionRecord.records.find("Questad"), nullptr);
}

// ---- progress streams ----

TEST_F(UnlockConditionTest, ProgressStreamsOfEveryType) {
    // The cases below share this one world and are not reset in between, so their order is part of
    // the expected numbers. HabitatUpgradeCount, for example, ends at 4 + 6 = 10 because the first
    // case has already raised the meadow to 4, and the count over normal animals is 5 + 6 = 11
    // because plyfold2 was set to 6 before it.
    BuildWorld();
    PlyfoldHabitatManager::Instance()->Initialize();
    ViewPanel* shop = AddPanel("shop_panel");

    // A composite's stream passes on what its members publish. The act sets GEM to 30 and the
    // stream reports 30, not the number of members held, so a listener must take a value as a
    // signal to check again and not compare it with the composite's target. The NerverUnlock
    // member has no stream of its own and does not stop the others.
    UnlockConditionQuery composite = Query(Type::Composite);
    composite.subqueries = {Query(Type::HabitatLevel, "habitat_meadow", 3), Query(Type::NerverUnlock),
                            Query(Type::CurrencyCurrentValue, "GEM", 10)};

    struct Case {
        UnlockConditionQuery query;
        // Runs after the subscription and makes the single change under test. The actions capture
        // the test's locals by reference, which is fine because they run before the test returns.
        std::function<void()> act;
        long last;  // the last value the act publishes
    };
    const std::vector<Case> cases = {
        {Query(Type::HabitatLevel, "habitat_meadow"), [&] { save().habitatData.habitats["habitat_meadow"]->incomeLevel.SetValue(4); }, 4},
        {Query(Type::HabitatEvoLevel, "habitat_pond"), [&] { save().habitatData.habitats["habitat_pond"]->incomeMultiplierLevel.SetValue(1); }, 1},
        {Query(Type::NormalPlyfoldCount, "plyfold2"), [&] { PlyfoldAnimalManager::animals()["plyfold2"]->count.SetValue(6); }, 6},
        {Query(Type::NormalPlyfoldCount, "plyfold_new"), [&] { OwnAnimal("plyfold_new", 2); }, 2},
        {Query(Type::NormalPlyfoldCount), [&] { PlyfoldAnimalManager::animals()["plyfold1"]->count.SetValue(5); }, 11},
        {Query(Type::CompleteTutorial, "EvolveHabitat01"), [&] { TutorialManager::tutorialData().finished.Add("EvolveHabitat01"); }, 1},
        {Query(Type::CurrencyCurrentValue, "GEM"), [&] { CurrencyManager::Instance()->GetCurrency("GEM")->SetValue(BigInteger(25)); }, 25},
        {Query(Type::CurrencyHabitatAffordable, "habitat_pond"), [&] { SetCoins(5000); }, 1},
        {composite, [&] { CurrencyManager::Instance()->GetCurrency("GEM")->SetValue(BigInteger(30)); }, 30},
        {Query(Type::ViewPanelShow, "shop_panel"), [&] { shop->Show(true, true); }, 1},
        {Query(Type::DecoCount, "deco_lantern"), [&] { DecoManager::decoData().plyfoldDecos["deco_lantern"]->count.SetValue(4); }, 4},
        {Query(Type::DecoCount, "deco_bench"), [&] { OwnDeco("deco_bench", 2); }, 2},
        {Query(Type::PaintTool, "tool_chalk"), [&] { PlyfoldPaintToolDataManager::Instance()->AddPaintTool("tool_chalk"); }, 1},
        {Query(Type::PaintTool, "tool_ink"), [&] { PlyfoldPaintToolDataManager::Instance()->AddPaintTool("tool_ink"); }, 1},
        {Query(Type::PlyfoldExplorationLevel, "", 0, 2),
         [&] {
             // The experience is a plain field, so assigning it notifies nobody. The
             // collected-reward event is what makes the stream count again, and it has to come
             // second: r2 is then at 120, level 2, and joins r1 and r3 for a total of 3.
             PlyfoldAnimalManager::animalInstances()["r2"]->explorationExp = 120;
             PlyfoldExplorationManager::Instance()->OnExplorationRewardCollected.OnNext({"area_forest"});
         },
         3},
        {Query(Type::HabitatUpgradeCount), [&] { save().habitatData.habitats["habitat_pond"]->incomeLevel.SetValue(6); }, 10},
        {Query(Type::HabitatUnlockCount), [&] { OwnHabitat("habitat_cliff", 1); }, 3},
        {Query(Type::PowerupRewardVisualCreate, "powerup_box"), [&] { AddVisual("powerup_box"); }, 3},
        {Query(Type::CurrencyPlyfoldAffordable, "plyfold2"), [&] { SetCoins(1'000'000'000'000L); }, 1},
        {Query(Type::GlobalEffectExists, "buff_fast_hearts"),
         [&] {
             // The save entry comes first because the next line fetches it by index. It is at 1
             // since BuildWorld put buff_double_coin at 0.
             AddBuff("buff_fast_hearts");
             PlyfoldWorld::Instance()->buffEffectLookup.Add(save().plyfoldWorldEffectData.buffs[1], nullptr);
         },
         1},
        {Query(Type::RewardBoxCount), [&] { SetCounter("Default", Type::RewardBoxCount, 7); }, 7},
    };
    for (const Case& c : cases) {
        const std::string label = engine::Enum::GetName(c.query.type) + " " + c.query.targetId;
        auto stream = conditions().UnlockConditionProgressAsObservable(c.query);
        // The result can be empty, which is how a type without a stream answers, so it is tested
        // before subscribing.
        ASSERT_TRUE(stream) << label;
        std::vector<BigInteger> values;
        auto subscription = stream.Subscribe([&values](const BigInteger& v) { values.push_back(v); });
        values.clear();  // what the streams report on subscription is not the point here
        c.act();
        // Fatal, because back() on an empty vector is undefined. Only the last value is compared,
        // since one action may publish several.
        ASSERT_FALSE(values.empty()) << label;
        EXPECT_EQ(values.back(), BigInteger(c.last)) << label;
        // The callback refers to values, which dies with this pass of the loop. Left subscribed,
        // the COIN cases would write into a destroyed vector when a later case changes the
        // balance.
        subscription.Dispose();
    }
}

// An empty observable means that no change will ever be announced, so callers have to test for it.
// It also comes back for a panel that cannot be found.
TEST_F(UnlockConditionTest, TypesWithoutProgressStreamGiveNone) {
    for (Type type : {Type::NotInUse, Type::NerverUnlock, Type::ShopPackagePurchased, static_cast<Type>(42)})
        EXPECT_FALSE(conditions().UnlockConditionProgressAsObservable(Query(type))) << static_cast<int>(type);
    EXPECT_FALSE(conditions().UnlockConditionProgressAsObservable(Query(Type::ViewPanelShow, "no_such_panel")));
    // With no member that has a stream there is nothing to merge, so the composite has none
    // either. One streaming member is enough to get one, as the composite in the previous test
    // shows.
    UnlockConditionQuery composite = Query(Type::Composite);
    composite.subqueries = {Query(Type::NerverUnlock), Query(Type::ShopPackagePurchased, "pack_starter")};
    EXPECT_FALSE(conditions().UnlockConditionProgressAsObservable(composite));
}

// A currency stream reports the current balance, 40, as soon as it is subscribed, whereas a
// counted stream stays silent about the 3 already reached and starts with the next change. Code
// that needs the present state of a counter has to ask for it separately.
TEST_F(UnlockConditionTest, CurrencyStreamReplaysTheBalanceAndCountedStreamsDoNot) {
    SetCoins(40);
    SetCounter("Default", Type::RewardBoxCount, 3);
    std::vector<BigInteger> coins, boxes;
    conditions().UnlockConditionProgressAsObservable(Query(Type::CurrencyCurrentValue, "COIN"))
        .Subscribe([&](const BigInteger& v) { coins.push_back(v); });
    // The returned handle is dropped, yet the value 4 still arrives below: letting go of the
    // handle does not end a subscription, only Dispose does.
    conditions().UnlockConditionProgressAsObservable(Query(Type::RewardBoxCount))
        .Subscribe([&](const BigInteger& v) { boxes.push_back(v); });
    EXPECT_EQ(coins, std::vector<BigInteger>{BigInteger(40)});
    EXPECT_TRUE(boxes.empty());
    SetCounter("Default", Type::RewardBoxCount, 4);
    // A change to another type's counter in the same system must not reach the box stream, so 4
    // stays its only value.
    SetCounter("Default", Type::TreasureShipCount, 9);
    EXPECT_EQ(boxes, std::vector<BigInteger>{BigInteger(4)});
}

// ---- observing conditions by id ----

TEST_F(UnlockConditionTest, CheckunlockOnAHeldConditionEmitsItsIdOnceAndCompletes) {
    // The second argument of ConditionUnlockAsObservable asks for a check at subscription. With
    // 150 coins against 100 that check succeeds, so the id arrives inside Subscribe and the stream
    // completes without waiting for any change.
    WriteConditions({{"coin_100", Type::CurrencyCurrentValue, "COIN", 100}});
    SetCoins(150);
    std::vector<std::string> ids;
    bool completed = false;
    auto subscription = conditions()
                            .ConditionUnlockAsObservable("coin_100", true)
                            .Subscribe([&](const std::string& id) { ids.push_back(id); }, [](std::exception_ptr) {},
                                       [&] { completed = true; });
    EXPECT_EQ(ids, std::vector<std::string>{"coin_100"});
    EXPECT_TRUE(completed);
    EXPECT_TRUE(log.Contains("ConditionUnlockAsObservable checkunlock OnNext"));
    EXPECT_TRUE(log.Contains("ConditionUnlockAsObservable checkunlock Finished"));
    // Disposing after completion still runs the dispose step, as its log line shows. The later
    // balance of 300 must not produce a second id.
    subscription.Dispose();
    EXPECT_TRUE(log.Contains("ConditionUnlockAsObservable checkunlock Dispose"));
    SetCoins(300);
    EXPECT_EQ(ids.size(), 1u);
}

// If the check at subscription fails, checkunlock makes no difference and both streams wait for
// progress. Each new progress value leads to a fresh check: 500 coins and level 4 stay silent,
// 1000 and 5 each emit their id, in the order in which the changes happen.
TEST_F(UnlockConditionTest, ConditionStreamFiresWhenTheConditionComesToHold) {
    WriteConditions({{"coin_1000", Type::CurrencyCurrentValue, "COIN", 1000},
                     {"meadow_5", Type::HabitatLevel, "habitat_meadow", 5}});
    auto meadow = OwnHabitat("habitat_meadow", 3);
    PlyfoldHabitatManager::Instance()->Initialize();
    std::vector<std::string> ids;
    conditions().ConditionUnlockAsObservable("coin_1000", true).Subscribe([&](const std::string& id) { ids.push_back(id); });
    conditions().ConditionUnlockAsObservable("meadow_5", false).Subscribe([&](const std::string& id) { ids.push_back(id); });
    SetCoins(500);
    meadow->incomeLevel.SetValue(4);
    EXPECT_TRUE(ids.empty());
    SetCoins(1000);
    meadow->incomeLevel.SetValue(5);
    EXPECT_EQ(ids, (std::vector<std::string>{"coin_1000", "meadow_5"}));
    // The stream does not end by itself: callers take the first value.
    SetCoins(1200);
    EXPECT_EQ(ids.size(), 3u);
}

TEST_F(UnlockConditionTest, WithoutCheckunlockAHeldCountedConditionWaitsForTheNextCollection) {
    WriteConditions({{"boxes_2", Type::RewardBoxCount, "", 2}});
    PowerupRewardConfig box;
    box.id = "powerup_box";
    box.powerupType = PowerupType::Box;
    // Starts the counting for Default, so that the collection sent below raises the counter.
    // Setting the counter to 2 afterwards puts the condition exactly at its target before anyone
    // subscribes.
    conditions().StartRecord(UnlockConditionQuery(Config("boxes_2"), "Default"));
    SetCounter("Default", Type::RewardBoxCount, 2);

    std::vector<std::string> ids;
    conditions().ConditionUnlockAsObservable("boxes_2", false).Subscribe([&](const std::string& id) { ids.push_back(id); });
    EXPECT_TRUE(ids.empty());
    // The collection raises the counter past its target of 2, and that change is the first thing
    // the stream sees. The event carries a pointer to the local config, whose powerup type decides
    // which counter goes up.
    PowerupRewardManager::Instance()->OnPowerupRewardCollected.OnNext({{}, &box});
    EXPECT_EQ(ids, std::vector<std::string>{"boxes_2"});
}

// With no record there is nothing to wait for, so both observing calls notify at once; a mistyped
// id unlocks its content instead of blocking it. The recording variant must also leave no counter
// map behind for its system.
TEST_F(UnlockConditionTest, AMissingConditionCountsAsHeld) {
    std::vector<std::string> ids;
    conditions().ConditionUnlockAsObservable("no_such_condition", true).Subscribe([&](const std::string& id) {
        ids.push_back(id);
    });
    EXPECT_EQ(ids, std::vector<std::string>{"no_such_condition"});
    EXPECT_TRUE(log.Contains("CheckUnlockCondition config not found - no_such_condition"));

    int notified = 0;
    conditions().ConditionUnlockRecordAsObservable("no_such_condition", "powerup_box").Subscribe([&](engine::rx::Unit) {
        ++notified;
    });
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(save().unlockConditionRecord.records.find("powerup_box"), nullptr);
}

TEST_F(UnlockConditionTest, AConditionWithoutProgressStreamNeverFiresLater) {
    WriteConditions({{"pack_bought", Type::ShopPackagePurchased, "pack_starter", 1}});
    std::vector<std::string> ids;
    conditions().ConditionUnlockAsObservable("pack_bought", true).Subscribe([&](const std::string& id) { ids.push_back(id); });
    auto package = std::make_shared<ShopPackageData>();
    package->purchasedCount = 1;
    save().shopData.shopPackageData.Set("pack_starter", package);
    // Lets a few frames pass, so that a check put off to a later frame would have had its chance
    // to fire.
    Frames(3);
    EXPECT_TRUE(ids.empty());
    // Held at the call, it is found with checkunlock.
    conditions().ConditionUnlockAsObservable("pack_bought", true).Subscribe([&](const std::string& id) { ids.push_back(id); });
    EXPECT_EQ(ids.size(), 1u);
}

// Two sets of counters run side by side here. Those under Default decide whether the condition
// holds, and those under the given system, powerup_box_slot, count what happens while the
// notification is pending. The second set exists only for that time.
TEST_F(UnlockConditionTest, RecordedNotificationCountsMeanwhileAndStopsOnceHeld) {
    WriteConditions({{"boxes_3", Type::RewardBoxCount, "", 3}});
    PowerupRewardConfig box;
    box.powerupType = PowerupType::Box;
    // The holding is decided by the lifetime counters, which an achievement keeps under Default.
    conditions().StartRecord(UnlockConditionQuery(Config("boxes_3"), "Default"));
    // One box is already on the lifetime counter, so two more reach the target of 3, although the
    // slot's own counter starts from nothing.
    SetCounter("Default", Type::RewardBoxCount, 1);

    int notified = 0;
    conditions().ConditionUnlockRecordAsObservable("boxes_3", "powerup_box_slot").Subscribe([&](engine::rx::Unit) {
        ++notified;
    });
    ASSERT_NE(save().unlockConditionRecord.records.find("powerup_box_slot"), nullptr);

    // Default goes from 1 to 2, still short of 3, and the slot counts its first box.
    PowerupRewardManager::Instance()->OnPowerupRewardCollected.OnNext({{}, &box});
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(CounterValue("powerup_box_slot", Type::RewardBoxCount), 1);
    // Default reaches 3, which sends the notification and clears away both the slot's counter map
    // and its entry in disposables.
    PowerupRewardManager::Instance()->OnPowerupRewardCollected.OnNext({{}, &box});
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(save().unlockConditionRecord.records.find("powerup_box_slot"), nullptr);
    EXPECT_EQ(conditions().disposables.count("powerup_box_slot"), 0u);

    // The lifetime counter keeps going, 1 + 3 = 4, but the finished notification stays at one.
    PowerupRewardManager::Instance()->OnPowerupRewardCollected.OnNext({{}, &box});
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(CounterValue("Default", Type::RewardBoxCount), 4);
}

// The condition is checked before any recording begins. If it already holds, the single
// notification and the completion come at once and the save gets no counter map for powerup_ship.
TEST_F(UnlockConditionTest, RecordedNotificationOfAHeldConditionRecordsNothing) {
    WriteConditions({{"coin_10", Type::CurrencyCurrentValue, "COIN", 10}});
    SetCoins(10);
    int notified = 0;
    bool completed = false;
    conditions()
        .ConditionUnlockRecordAsObservable("coin_10", "powerup_ship")
        .Subscribe([&](engine::rx::Unit) { ++notified; }, [](std::exception_ptr) {}, [&] { completed = true; });
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(save().unlockConditionRecord.records.find("powerup_ship"), nullptr);
}

// ---- texts and developer fulfilment ----

TEST_F(UnlockConditionTest, UnlockTextsOfHabitatLevelConditions) {
    // The target picks the wording: level 1 means owning the habitat and gives the unlock text, a
    // higher level gives the text with the level as {1}. A condition of another type, such as
    // lantern, falls back to its own id, and an id the table lacks gives no text at all.
    WriteConditions({{"meadow_1", Type::HabitatLevel, "habitat_meadow", 1},
                     {"meadow_3", Type::HabitatLevel, "habitat_meadow", 3},
                     {"lantern", Type::DecoCount, "deco_lantern", 1}});
    LocalizationManager::Instance().set_languages(std::vector<std::string>{"en"});
    LocalizationManager::Instance().SetLanguage(
        "en", {{"visual_meadow_name", "Meadow"},
               {"plyfold_unlock_by_habitat", "Unlock {0}"},
               {"plyfold_unlock_by_level_habitat", "Reach level {1} in {0}"}});
    EXPECT_EQ(conditions().GetUnlockConditionDesc("meadow_1"), std::optional<std::string>("Unlock Meadow"));
    EXPECT_EQ(conditions().GetUnlockConditionDesc("meadow_3"), std::optional<std::string>("Reach level 3 in Meadow"));
    EXPECT_EQ(conditions().GetUnlockConditionDesc("lantern"), std::optional<std::string>("lantern"));
    EXPECT_EQ(conditions().GetUnlockConditionDesc("no_such_condition"), std::nullopt);
}

TEST_F(UnlockConditionTest, DeveloperFulfilmentMakesConditionsHold) {
    WriteConditions({
        {"meadow_4", Type::HabitatLevel, "habitat_meadow", 4},
        {"pond_evo_2", Type::HabitatEvoLevel, "habitat_pond", 2},
        {"coin_100", Type::CurrencyCurrentValue, "COIN", 100},
        {"plyfold2_x3", Type::NormalPlyfoldCount, "plyfold2", 3},
        {"normals_2", Type::NormalPlyfoldCount, "", 2},
        {"lantern_2", Type::DecoCount, "deco_lantern", 2},
        {"glitter", Type::PaintTool, "tool_glitter", 1},
        {"boxes_5", Type::RewardBoxCount, "", 5},
        {"both", Type::Composite, "", 0, Op::CompositeAll, {"meadow_4", "lantern_2"}},
    });
    SetCoins(40);
    SetCounter("Default", Type::RewardBoxCount, 2);
    // The order matters: fulfilling plyfold2_x3 gives three normal animals, which would already
    // satisfy normals_2. That one therefore has to come first, or its check for "not yet held"
    // would fail.
    for (const char* id : {"meadow_4", "pond_evo_2", "coin_100", "normals_2", "plyfold2_x3", "lantern_2", "glitter",
                           "boxes_5"}) {
        EXPECT_FALSE(conditions().CheckUnlockCondition(id, "", false)) << id;
        conditions().DebugUnlockCondition(Config(id), "");
        EXPECT_TRUE(conditions().CheckUnlockCondition(id, "", false)) << id;
    }
    // The whole target is credited, not the difference.
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrency("COIN")->Value(), BigInteger(140));
    // A habitat made here has its generator too.
    EXPECT_NE(SimulationController::Instance()->simulationEntities.Find("habitat_meadow"), nullptr);
    // The evolution condition asked for a habitat nobody owned, so the habitat is created at
    // income level 1 along with the evolution level.
    EXPECT_EQ(save().habitatData.habitats["habitat_pond"]->incomeLevel.Value(), 1);
    // Counters are raised to the target, 2 to 5, unlike the currency above, to which the target is
    // added.
    EXPECT_EQ(CounterValue("Default", Type::RewardBoxCount), 5);

    // Raising only: an owned habitat above the target and a larger counter are left alone.
    save().habitatData.habitats["habitat_meadow"]->incomeLevel.SetValue(9);
    SetCounter("Default", Type::RewardBoxCount, 8);
    // Fulfilling a composite works through its members, so the meadow at 9 meets a target of 4
    // here and must not be pulled down to it.
    conditions().DebugUnlockCondition(Config("both"), "");
    EXPECT_EQ(save().habitatData.habitats["habitat_meadow"]->incomeLevel.Value(), 9);
    conditions().DebugUnlockCondition(Config("boxes_5"), "");
    EXPECT_EQ(CounterValue("Default", Type::RewardBoxCount), 8);
}

// A free condition already holds, so no 100 coins are paid out for it. Tutorial and shop package
// conditions are left unfulfilled: the call returns without effect and the checks still fail.
TEST_F(UnlockConditionTest, DeveloperFulfilmentLeavesFreeAndLiveOnlyConditions) {
    WriteConditions({{"free_coin", Type::CurrencyCurrentValue, "COIN", 100, Op::GreaterOrEqual, {}, true},
                     {"intro", Type::CompleteTutorial, "Introduction", 1},
                     {"pack", Type::ShopPackagePurchased, "pack_starter", 1}});
    for (const char* id : {"free_coin", "intro", "pack"}) conditions().DebugUnlockCondition(Config(id), "");
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrency("COIN")->Value(), BigInteger(0));
    EXPECT_FALSE(conditions().CheckUnlockCondition("intro", "", false));
    EXPECT_FALSE(conditions().CheckUnlockCondition("pack", "", false));
    // A null record is accepted, and returning normally is all that is expected.
    conditions().DebugUnlockCondition(nullptr, "");
}

}  // namespace
