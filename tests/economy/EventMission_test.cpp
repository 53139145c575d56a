/*
 * Follows event mission passes from activation to the end of their chain. Granting a pass item
 * creates saved data for its group; the position in that data selects the current mission, and
 * completing the mission moves the position on, pays the reward and starts the next goal. Some
 * tests count reward boxes and so need a working condition engine, while others complete missions
 * with the debug flag and leave progress aside. The manager is initialized on first use, so a test
 * can prepare the save beforehand.
 */
#include "ProgressionTestSupport.h"

#include "economy/EventMissionManager.h"
#include "economy/VirtualItemManager.h"
#include "economy/config/EventMissionConfig.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using plyfold::EventMissionManager;
using plyfold::VirtualItem;

namespace {

// These are bare rows without the enclosing data array, so lists can be joined with a comma, as
// SetUp does for the rewards.
constexpr const char* kConditions = R"(
  {"name":"boxes_1","id":"boxes_1","type":"RewardBoxCount","target":1},
  {"name":"boxes_2","id":"boxes_2","type":"RewardBoxCount","target":2})";

// The pass "event1" stored out of order: its chain is mission_a, mission_b, mission_c.
constexpr const char* kMissions = R"(
  {"name":"mission_c","id":"mission_c","group":"event1","index":3,"unlockId":"boxes_1","rewardId":"gem_5","loop":true},
  {"name":"mission_a","id":"mission_a","group":"event1","index":1,"unlockId":"boxes_2","rewardId":"coin_100"},
  {"name":"mission_b","id":"mission_b","group":"event1","index":2,"unlockId":"boxes_1","rewardId":"coin_250"},
  {"name":"mission_solo","id":"mission_solo","group":"event2","index":1,"unlockId":"boxes_1","rewardId":"gem_20"})";

// The metadataString names the mission group that the pass activates.
constexpr const char* kPassItems = R"(
  {"name":"pass_event1","id":"pass_event1","type":"EventMissionPass","metadataString":"event1","quantity":"1"})";

class EventMissionTest : public progression_test::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Table("UnlockConditionConfig", kConditions);
        Table("EventMissionConfig", kMissions);
        Table("VirtualItemConfig", std::string(progression_test::kRewards) + "," + kPassItems);
        Table("PowerupRewardConfig", progression_test::kAnytimeBox);
    }
    // Initialization waits for the first call, so saved passes can be put in place before start-up
    // reads them. A test that grants a pass straight away calls this first.
    EventMissionManager& missions() {
        EventMissionManager& manager = *EventMissionManager::Instance();
        if (!initialized_) {
            initialized_ = true;
            manager.Initialize();
        }
        return manager;
    }
    // A missing mission becomes "(none)", which covers a pass not yet activated, a finished chain
    // and a group without missions.
    std::string Current(const std::string& key) {
        const plyfold::EventMissionConfig* mission = missions().GetCurrentEventMissionConfig(key);
        return mission ? mission->id : std::string("(none)");
    }
    // The pass item granted as any reward is.
    static void GrantPass() {
        plyfold::VirtualItemManager& grants = *plyfold::VirtualItemManager::Instance();
        grants.UseVirtualItems(grants.GetVirtualItems("pass_event1"));
    }
    // With debug set, the mission completes whatever its progress. The granted items are dropped;
    // tests that look at them call the manager directly.
    bool Complete(const std::string& key, bool debug = false) {
        std::optional<std::vector<VirtualItem>> items;
        return missions().CompleteEventMission(key, items, debug);
    }

private:
    bool initialized_ = false;
};

TEST_F(EventMissionTest, APassItemActivatesItsChainOnceInIndexOrder) {
    EXPECT_FALSE(missions().IsEventMissionPassActivated("event1"));
    EXPECT_EQ(Current("event1"), "(none)");
    EXPECT_FALSE(missions().IsEventMissionCompleted("event1"));
    EXPECT_FALSE(Complete("event1", true)) << "nothing to complete before the pass";
    // The second argument is a position counted from zero in the sorted chain, not the record's
    // index field: position 1 is mission_b, whose index is 2. Position 3 lies past the three
    // missions and gives null. No pass is needed for this lookup.
    EXPECT_EQ(missions().GetEventMissionConfig("event1", 1)->id, "mission_b");
    EXPECT_EQ(missions().GetEventMissionConfig("event1", 3), nullptr);

    GrantPass();
    ASSERT_TRUE(missions().IsEventMissionPassActivated("event1"));
    EXPECT_EQ(Current("event1"), "mission_a");
    // Where conditions are not evaluated, the progress checks are left out and the rest of the
    // test still runs.
    const bool counts = ConditionEngineEvaluates();
    if (counts) {
        CollectBoxes(1);
        EXPECT_EQ(missions().GetEventMissionProgress("event1"), engine::BigInteger(1));
    }

    // A second pass item changes nothing: not the position, not the counters.
    GrantPass();
    EXPECT_EQ(Current("event1"), "mission_a");
    if (counts) {
        EXPECT_EQ(missions().GetEventMissionProgress("event1"), engine::BigInteger(1));
    }
    EXPECT_FALSE(missions().IsEventMissionPassActivated("event2"));
}

TEST_F(EventMissionTest, CompletingAMissionGrantsItsRewardAndTheNextOneCountsFromZero) {
    PROGRESSION_REQUIRE_CONDITION_ENGINE();
    missions();
    GrantPass();
    std::vector<std::string> changes;
    missions().onEventMissionChange.Add([&](const std::string& key) { changes.push_back(key); });

    CollectBoxes(1);
    EXPECT_EQ(changes, std::vector<std::string>{"event1"}) << "progress moved";
    // One box out of the two that mission_a asks for: without the debug flag the completion is
    // refused.
    EXPECT_FALSE(Complete("event1"));
    CollectBoxes(1);
    ASSERT_TRUE(missions().IsEventMissionCompleted("event1"));

    std::optional<std::vector<VirtualItem>> items;
    ASSERT_TRUE(missions().CompleteEventMission("event1", items, false));
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ((*items)[0].quantity, engine::BigInteger(100));
    EXPECT_EQ(Balance("COIN"), engine::BigInteger(100));
    // Copies the last event's parameters, so the completion must be the latest event recorded at
    // this point.
    const auto parameters = *analytics.Events().back().parameters;
    EXPECT_EQ(analytics.Events().back().name, "eventmission_complete");
    EXPECT_EQ(parameters.at("idx"), "1");
    EXPECT_EQ(parameters.at("eventPassKey"), "event1");

    EXPECT_EQ(Current("event1"), "mission_b");
    // Two boxes have been collected by now, but mission_b counts from its own start; otherwise its
    // target of 1 would be met at once.
    EXPECT_EQ(missions().GetEventMissionProgress("event1"), engine::BigInteger(0));
    changes.clear();
    // One box meets mission_b's target, so the completion below succeeds without the debug flag.
    CollectBoxes(1);
    EXPECT_EQ(changes, std::vector<std::string>{"event1"}) << "the new mission's progress is followed";
    EXPECT_TRUE(Complete("event1"));
}

TEST_F(EventMissionTest, ALoopingMissionAdvancesAndAFinishedChainNeverCompletesAgain) {
    missions();
    GrantPass();
    ASSERT_TRUE(Complete("event1", true));
    ASSERT_TRUE(Complete("event1", true));
    ASSERT_EQ(Current("event1"), "mission_c");
    ASSERT_TRUE(Complete("event1", true));
    EXPECT_EQ(Current("event1"), "(none)") << "the loop flag does not hold the chain";
    // Position 3 equals the length of the chain, which is how a finished pass is stored.
    EXPECT_EQ(save().eventMissionData.missionData.at("event1")->missionIdx.Value(), 3);

    // Starts with an empty list present, so the check below proves that a refused call clears the
    // argument.
    std::optional<std::vector<VirtualItem>> items = std::vector<VirtualItem>{};
    EXPECT_FALSE(missions().CompleteEventMission("event1", items, true));
    EXPECT_FALSE(items.has_value()) << "no list for a refused completion";
    EXPECT_EQ(missions().GetEventMissionProgress("event1"), engine::BigInteger(0));
    // The 5 gems of mission_c were paid once; the refused completion added nothing.
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(5));
}

TEST_F(EventMissionTest, ACompletionIsOnDiskAtOnceWithTheChainMovedOnBeforeTheRewardArrives) {
    missions();
    GrantPass();
    // A grant may save on its own: while the reward is paid, the chain must stand at the next mission.
    int32_t indexWhilePaid = -1;
    // The wallet publishes the key while the reward is being paid, which makes this the moment to
    // read the position. If the chain moved on only afterwards, a save made during the grant could
    // hold the coins with the mission still open, and it could be paid twice.
    wallet().updateCurrencySubject.Subscribe([&](const std::string&) {
        indexWhilePaid = save().eventMissionData.missionData.at("event1")->missionIdx.Value();
    });
    ASSERT_TRUE(Complete("event1", true));
    EXPECT_EQ(indexWhilePaid, 1);

    // Reads back what the completion wrote itself: position and coins must have reached the disk
    // together.
    plyfold::GameSave& reloaded = ReloadSave();
    ASSERT_TRUE(reloaded.eventMissionData.missionData.contains("event1"));
    EXPECT_EQ(reloaded.eventMissionData.missionData.at("event1")->missionIdx.Value(), 1);
    EXPECT_EQ(reloaded.currency.at("COIN")->Value(), engine::BigInteger(100));
}

TEST_F(EventMissionTest, StartUpResumesEveryActivatedPassAndSkipsThoseWithoutMissions) {
    auto atSecond = std::make_shared<plyfold::EventMissionData>();
    // Position 1 is the second mission of the chain, mission_b.
    atSecond->missionIdx.SetValue(1);
    save().eventMissionData.missionData.Set("event1", atSecond);
    save().eventMissionData.missionData.Set("event9", std::make_shared<plyfold::EventMissionData>());

    // This first use initializes the manager, after both passes have been placed in the save. For
    // event9 no mission exists, and start-up has to get past it.
    EXPECT_EQ(Current("event1"), "mission_b");
    EXPECT_EQ(Current("event9"), "(none)");
    EXPECT_FALSE(Complete("event9", true));
    if (!ConditionEngineEvaluates()) return;
    // mission_b asks for one box, so this one completes it if its goal was resumed at start-up.
    CollectBoxes(1);
    EXPECT_TRUE(missions().IsEventMissionCompleted("event1")) << "its goal is counted from the start";
}

}  // namespace
