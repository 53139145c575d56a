/*
 * Checks the counters behind unlock conditions, kept in the save per system and condition type.
 * StartRecord opens a counter, events published by other managers raise it, and StopRecord removes
 * it. The tests publish most of those events themselves through OnNext instead of playing the
 * game, then read the result with CounterValue. Order matters: an event counts only for recordings
 * that are active when it arrives. The last test saves the counters, replaces the manager and
 * continues counting from the restored values.
 */
#include "ConditionsFixture.h"

#include "data/GameJsonSerializationSettings.h"
#include "economy/PowerupRewardManager.h"
#include "economy/VirtualItemManager.h"
#include "economy/config/PowerupRewardConfig.h"
#include "engine/json/Json.h"
#include "world/HeartCurrencyGenerator.h"
#include "world/PlyfoldExplorationManager.h"
#include "world/SimulationController.h"

#include <memory>
#include <string>
#include <vector>

using namespace plyfold;
using engine::BigInteger;
using Type = UnlockConditionType;
using Op = UnlockConditionOperation;

namespace {

// Adds helpers to build queries and publish collections on top of the shared conditions fixture.
class CounterTest : public economy_testing::ConditionsTest {
protected:
    // Builds a query by hand, without a config entry. An empty target id means no particular
    // target, which for evolutions covers any habitat.
    static UnlockConditionQuery Query(Type type, const std::string& system, std::string targetId = {}, long target = 1) {
        UnlockConditionQuery query;
        query.system = system;
        query.type = type;
        query.targetId = std::move(targetId);
        query.target = BigInteger(target);
        return query;
    }

    void Collect(PowerupType type) {
        // The published record carries the address of this element, so the vector must not
        // reallocate. The capacity of 64 set in SetUp allows 64 collections per test; one more
        // would move the elements and leave earlier addresses dangling.
        PowerupRewardConfig& config = powerups_.emplace_back();
        config.id = "powerup_" + engine::Enum::GetName(type);
        config.powerupType = type;
        PowerupRewardManager::Instance()->OnPowerupRewardCollected.OnNext({{Currency("COIN", BigInteger(50))}, &config});
    }

    // Returns null until AddHeartGenerator has run. The tests use the result without a check, so
    // they must add the generator first.
    std::shared_ptr<HeartCurrencyGenerator> Hearts() {
        auto hearts = SimulationController::Instance()->GetSimulationEntites<HeartCurrencyGenerator>();
        return hearts.empty() ? nullptr : hearts.front();
    }

    std::vector<PowerupRewardConfig> powerups_ = std::vector<PowerupRewardConfig>();

    void SetUp() override {
        ConditionsTest::SetUp();
        powerups_.reserve(64);  // the collection records point into it
    }
};

TEST_F(CounterTest, AQuestCountsWhileActiveAndItsNextQuestStartsFromZero) {
    // Two quest groups record the same type. Each system has its own counter, so both rise with
    // the same collections.
    conditions().StartRecord(Query(Type::RewardBoxCount, "Questdefault", "", 3));
    conditions().StartRecord(Query(Type::RewardBoxCount, "Questad", "", 5));
    Collect(PowerupType::Box);
    Collect(PowerupType::Box);
    EXPECT_EQ(CounterValue("Questdefault", Type::RewardBoxCount), 2);

    // Completing the other group's quest leaves this one alone.
    conditions().StopRecord("Questad");
    EXPECT_EQ(save().unlockConditionRecord.records.find("Questad"), nullptr);
    EXPECT_EQ(CounterValue("Questdefault", Type::RewardBoxCount), 2);

    // Stopping by query instead of by name also removes this system's entry, as it held no other
    // counter.
    conditions().StopRecord(Query(Type::RewardBoxCount, "Questdefault"));
    EXPECT_EQ(save().unlockConditionRecord.records.find("Questdefault"), nullptr);
    Collect(PowerupType::Box);
    // A collection after the stop must not bring the counter back.
    EXPECT_EQ(Counter("Questdefault", Type::RewardBoxCount), nullptr);

    conditions().StartRecord(Query(Type::RewardBoxCount, "Questdefault", "", 3));
    Collect(PowerupType::Box);
    // The new quest shows 1: neither the 2 counted earlier nor the box collected between the
    // quests is carried over.
    EXPECT_EQ(CounterValue("Questdefault", Type::RewardBoxCount), 1);
}

TEST_F(CounterTest, PowerupCollectionsFeedTheCountersOfTheirType) {
    const std::vector<Type> recorded = {Type::RewardBoxCount,     Type::TreasureShipCount, Type::PhotoMissionCount,
                                        Type::TimeTokenCount,     Type::TreasureChestCount, Type::CameraMissionReward};
    // All six counters belong to one system, so a collection that raised a wrong type would show
    // in the same row.
    for (Type type : recorded) conditions().StartRecord(Query(type, "event1"));

    struct Case {
        PowerupType collected;
        std::vector<long> expected;  // in the order of `recorded`, after the collection
    };
    // The rows are running totals, so what a collection adds is the difference from the row above.
    // Crane raises only the treasure chest column, Offline and LuckyCat raise nothing, and the
    // second PhotoMission takes columns three and four from 1 to 2 together.
    const std::vector<Case> cases = {
        {PowerupType::Box, {1, 0, 0, 0, 0, 0}},
        {PowerupType::TreasureShip, {1, 1, 0, 0, 0, 0}},
        // A photo mission counts for both photo-mission types.
        {PowerupType::PhotoMission, {1, 1, 1, 1, 0, 0}},
        {PowerupType::Crane, {1, 1, 1, 1, 1, 0}},
        {PowerupType::CameraMission, {1, 1, 1, 1, 1, 1}},
        {PowerupType::Offline, {1, 1, 1, 1, 1, 1}},
        {PowerupType::LuckyCat, {1, 1, 1, 1, 1, 1}},
        {PowerupType::PhotoMission, {1, 1, 2, 2, 1, 1}},
    };
    for (const Case& c : cases) {
        Collect(c.collected);
        for (size_t i = 0; i < recorded.size(); ++i)
            EXPECT_EQ(CounterValue("event1", recorded[i]), c.expected[i])
                << engine::Enum::GetName(c.collected) << " -> " << engine::Enum::GetName(recorded[i]);
    }
    // A collection without its record counts nowhere.
    PowerupRewardManager::Instance()->OnPowerupRewardCollected.OnNext({{}, nullptr});
    // The null config pointer must be tolerated, and the box counter keeps its value from the
    // first row.
    EXPECT_EQ(CounterValue("event1", Type::RewardBoxCount), 1);
}

TEST_F(CounterTest, HeartCollectionsCountTheirPayouts) {
    SimulationController::Instance()->AddHeartGenerator();
    conditions().StartRecord(Query(Type::PlyfoldHeartCount, "Default"));
    // The counter takes the first number, the payouts, and not the amount of 12: 4 here, then 4 +
    // 1 = 5.
    Hearts()->OnCurrencyCollected.OnNext({4, BigInteger(12)});
    EXPECT_EQ(CounterValue("Default", Type::PlyfoldHeartCount), 4);
    Hearts()->OnCurrencyCollected.OnNext({1, BigInteger(3)});
    EXPECT_EQ(CounterValue("Default", Type::PlyfoldHeartCount), 5);
}

TEST_F(CounterTest, HeartRecordingWaitsForTheHeartGenerator) {
    // The recording starts before any generator exists. It has to attach by itself when the
    // generator appears, without a second StartRecord.
    conditions().StartRecord(Query(Type::PlyfoldHeartCount, "Default"));
    SimulationController::Instance()->AddHeartGenerator();
    Hearts()->OnCurrencyCollected.OnNext({2, BigInteger(2)});
    EXPECT_EQ(CounterValue("Default", Type::PlyfoldHeartCount), 2);
}

TEST_F(CounterTest, AHabitatUnlockedBeforeTheFirstAnimalEndsTheHeartWait) {
    conditions().StartRecord(Query(Type::PlyfoldHeartCount, "Default"));
    auto meadow = std::make_shared<HabitatCurrencyGeneratorData>();
    meadow->configId = "habitat_meadow";
    // The habitat arrives while the recording still waits for a generator, and this ends the wait.
    // The generator added next is not picked up, so its 3 payouts leave the counter at 0.
    SimulationController::Instance()->AddHabitat(meadow);
    SimulationController::Instance()->AddHeartGenerator();
    Hearts()->OnCurrencyCollected.OnNext({3, BigInteger(3)});
    EXPECT_EQ(CounterValue("Default", Type::PlyfoldHeartCount), 0);

    // The next recording finds the generator.
    conditions().StartRecord(Query(Type::PlyfoldHeartCount, "Default"));
    Hearts()->OnCurrencyCollected.OnNext({3, BigInteger(3)});
    EXPECT_EQ(CounterValue("Default", Type::PlyfoldHeartCount), 3);
}

TEST_F(CounterTest, EvolutionsCountForTheirHabitatOrForAny) {
    auto meadow = OwnHabitat("habitat_meadow", 1, 0);
    OwnHabitat("habitat_pond", 1, 0);
    PlyfoldHabitatManager::Instance()->Initialize();
    // One system per target, so that a single evolution shows which filters let it through.
    conditions().StartRecord(Query(Type::HabitatEvoCount, "QuestMeadow", "habitat_meadow"));
    conditions().StartRecord(Query(Type::HabitatEvoCount, "QuestAny", ""));
    conditions().StartRecord(Query(Type::HabitatEvoCount, "QuestPond", "habitat_pond"));

    // Raising the level from 0 to 1 is one evolution: it counts for the meadow and for any
    // habitat, not for the pond.
    meadow->incomeMultiplierLevel.SetValue(1);
    EXPECT_EQ(CounterValue("QuestMeadow", Type::HabitatEvoCount), 1);
    EXPECT_EQ(CounterValue("QuestAny", Type::HabitatEvoCount), 1);
    EXPECT_EQ(CounterValue("QuestPond", Type::HabitatEvoCount), 0);

    // A new habitat publishes its evolution level 0, which is no evolution.
    OwnHabitat("habitat_cliff", 1, 0);
    EXPECT_EQ(CounterValue("QuestAny", Type::HabitatEvoCount), 1);
}

TEST_F(CounterTest, VideosAndExplorationsAreCounted) {
    conditions().StartRecord(Query(Type::RewardedAdCount, "Default"));
    conditions().StartRecord(Query(Type::ExplorationStartCount, "Default"));
    conditions().StartRecord(Query(Type::ExplorationRewardCollectCount, "Default"));
    VirtualItemManager::Instance()->OnRewardedVideoCostSubtracted.OnNext({});
    VirtualItemManager::Instance()->OnRewardedVideoCostSubtracted.OnNext({});
    // An empty exploration record is enough, since the counter depends on the event and not on its
    // contents.
    PlyfoldExplorationManager::Instance()->OnExplorationStarted.OnNext(std::make_shared<ExplorationData>());
    PlyfoldExplorationManager::Instance()->OnExplorationRewardCollected.OnNext({"area_forest"});
    EXPECT_EQ(CounterValue("Default", Type::RewardedAdCount), 2);
    EXPECT_EQ(CounterValue("Default", Type::ExplorationStartCount), 1);
    EXPECT_EQ(CounterValue("Default", Type::ExplorationRewardCollectCount), 1);
}

TEST_F(CounterTest, ACompositeRecordsItsMembers) {
    WriteConditions({
        {"boxes_3", Type::RewardBoxCount, "", 3},
        {"videos_2", Type::RewardedAdCount, "", 2},
        {"coin_10", Type::CurrencyCurrentValue, "COIN", 10},
        {"all", Type::Composite, "", 0, Op::CompositeAll, {"boxes_3", "videos_2", "coin_10"}},
    });
    // Recording the composite opens counters for its box and video members under the system given
    // here, event2, though neither is started directly.
    conditions().StartRecord(UnlockConditionQuery(Config("all"), "event2"));
    Collect(PowerupType::Box);
    VirtualItemManager::Instance()->OnRewardedVideoCostSubtracted.OnNext({});
    EXPECT_EQ(CounterValue("event2", Type::RewardBoxCount), 1);
    EXPECT_EQ(CounterValue("event2", Type::RewardedAdCount), 1);
    // The composite itself gets no counter; its state follows from its members.
    EXPECT_EQ(Counter("event2", Type::Composite), nullptr);
    // One of three boxes and one of two videos complete neither member, and such partial progress
    // reads as 0 for the composite.
    EXPECT_EQ(conditions().GetUnlockConditionProgress(Config("all"), "event2"), BigInteger(0));
}

TEST_F(CounterTest, RecordingsOfOneCounterCountEachEventOnce) {
    // Two achievements and a collectable measure the same counter.
    WriteConditions({
        {"boxes_3", Type::RewardBoxCount, "", 3},
        {"boxes_10", Type::RewardBoxCount, "", 10},
        {"boxes_and_videos", Type::Composite, "", 0, Op::CompositeAll, {"boxes_10", "videos_1"}},
        {"videos_1", Type::RewardedAdCount, "", 1},
    });
    // Three recordings reach the box counter, two directly and one through the composite. One box
    // must add 1, not 3.
    conditions().StartRecord(UnlockConditionQuery(Config("boxes_3"), "Default"));
    conditions().StartRecord(UnlockConditionQuery(Config("boxes_10"), "Default"));
    conditions().StartRecord(UnlockConditionQuery(Config("boxes_and_videos"), "Default"));
    Collect(PowerupType::Box);
    VirtualItemManager::Instance()->OnRewardedVideoCostSubtracted.OnNext({});
    EXPECT_EQ(CounterValue("Default", Type::RewardBoxCount), 1);
    EXPECT_EQ(CounterValue("Default", Type::RewardedAdCount), 1);

    // Another system counts on its own; a recording stopped and started again counts once again.
    conditions().StartRecord(UnlockConditionQuery(Config("boxes_3"), "Questdefault"));
    // The start, stop and two starts must leave one active recording. If an older one survived,
    // the next box would add more than 1.
    conditions().StopRecord("Questdefault");
    conditions().StartRecord(UnlockConditionQuery(Config("boxes_3"), "Questdefault"));
    conditions().StartRecord(UnlockConditionQuery(Config("boxes_3"), "Questdefault"));
    Collect(PowerupType::Box);
    EXPECT_EQ(CounterValue("Questdefault", Type::RewardBoxCount), 1);
    EXPECT_EQ(CounterValue("Default", Type::RewardBoxCount), 2);

    // The heart wait ends in one recording however many conditions waited.
    conditions().StartRecord(Query(Type::PlyfoldHeartCount, "Default"));
    // Two conditions wait with targets 1 and 50. When the generator appears they must share one
    // recording, so 2 payouts give 2 and not 4.
    conditions().StartRecord(Query(Type::PlyfoldHeartCount, "Default", "", 50));
    SimulationController::Instance()->AddHeartGenerator();
    Hearts()->OnCurrencyCollected.OnNext({2, BigInteger(2)});
    EXPECT_EQ(CounterValue("Default", Type::PlyfoldHeartCount), 2);
}

TEST_F(CounterTest, EvolutionRecordingsOfOneSystemShareOneCounter) {
    auto meadow = OwnHabitat("habitat_meadow", 1, 0);
    auto pond = OwnHabitat("habitat_pond", 1, 0);
    auto cliff = OwnHabitat("habitat_cliff", 1, 0);
    PlyfoldHabitatManager::Instance()->Initialize();
    // Two conditions of one system on different habitats: each of their evolutions counts once.
    conditions().StartRecord(Query(Type::HabitatEvoCount, "Default", "habitat_meadow"));
    // Both conditions write to the same counter, which therefore has to remember a set of habitats
    // instead of a single one.
    conditions().StartRecord(Query(Type::HabitatEvoCount, "Default", "habitat_pond"));
    meadow->incomeMultiplierLevel.SetValue(1);
    pond->incomeMultiplierLevel.SetValue(1);
    cliff->incomeMultiplierLevel.SetValue(1);
    // Three habitats evolved, but the cliff was not asked for, so the count is 2.
    EXPECT_EQ(CounterValue("Default", Type::HabitatEvoCount), 2);

    // A condition on any habitat widens the counter to every habitat, still once per evolution.
    conditions().StartRecord(Query(Type::HabitatEvoCount, "Default", ""));
    // The meadow now matches both its own condition and the one for any habitat, yet adds only 1.
    // With the cliff, which counts from here on, the total is 2 + 2 = 4.
    meadow->incomeMultiplierLevel.SetValue(2);
    cliff->incomeMultiplierLevel.SetValue(2);
    EXPECT_EQ(CounterValue("Default", Type::HabitatEvoCount), 4);

    // Stopping the system forgets the habitats it counted.
    conditions().StopRecord("Default");
    conditions().StartRecord(Query(Type::HabitatEvoCount, "Default", "habitat_pond"));
    // The cliff was covered before the stop and must no longer count. Only the pond's step from 1
    // to 2 does, which gives 1.
    cliff->incomeMultiplierLevel.SetValue(3);
    pond->incomeMultiplierLevel.SetValue(2);
    EXPECT_EQ(CounterValue("Default", Type::HabitatEvoCount), 1);
}

TEST_F(CounterTest, LiveTypesRecordNothingAndStoppingAnUnknownSystemIsHarmless) {
    // Habitat level and currency balance can be read from the current state, so no counter is
    // needed for them.
    conditions().StartRecord(Query(Type::HabitatLevel, "Questdefault", "habitat_meadow", 2));
    conditions().StartRecord(Query(Type::CurrencyCurrentValue, "Questdefault", "COIN", 2));
    auto* map = save().unlockConditionRecord.records.find("Questdefault");
    ASSERT_NE(map, nullptr);
    // StartRecord still creates the system's entry, which stays empty.
    EXPECT_EQ((*map)->Count(), 0u);
    conditions().StopRecord("no_such_system");
    EXPECT_NE(save().unlockConditionRecord.records.find("Questdefault"), nullptr);
}

TEST_F(CounterTest, SavedCountersAreJsonIntegersAndRecordingResumesFromThem) {
    conditions().StartRecord(Query(Type::RewardBoxCount, "Default"));
    Collect(PowerupType::Box);
    Collect(PowerupType::Box);
    Collect(PowerupType::Box);
    // Asking for a record creates the system's entry even though nothing was started for it. This
    // is why the expected text holds an empty Questdefault.
    conditions().GetRecord(Query(Type::RewardBoxCount, "Questdefault"));

    const auto& settings = GameJsonSerializationSettings::SaveFileJsonSerializationSettings();
    const std::string json = engine::json::Serialize(save().unlockConditionRecord, settings);
    // Inside a system the key is the system name and the type name joined by an underscore. The
    // count is written as a bare number, without quotes.
    EXPECT_EQ(json, R"({"records":{"Default":{"Default_RewardBoxCount":3},"Questdefault":{}}})");

    // The next start of the game: a new record read from the text, a new manager.
    auto restored = std::make_shared<GameSave>();
    engine::json::Populate(engine::json::Serialize(save(), settings), *restored, settings);
    // The restored save is put in place before the old manager is destroyed, so the next one works
    // on the restored counters from its first use.
    GameSaveManager::Instance().gameSave = restored;
    // Drops the manager with its active recordings, so counting goes on only after StartRecord is
    // called again.
    conditions().Destroy();
    conditions().StartRecord(Query(Type::RewardBoxCount, "Default"));
    Collect(PowerupType::Box);
    // StartRecord continues an existing counter instead of resetting it: the 3 restored boxes plus
    // the new one give 4.
    EXPECT_EQ(CounterValue("Default", Type::RewardBoxCount), 4);
}

}  // namespace
