/*
 * These tests drive QuestManager through chains of quests that come from small tables held in this
 * file. A quest belongs to a group, and a group is a chain with one active quest, a saved position
 * and its own unlock record. Most tests bring the goal about or pass the debug flag, call
 * CompleteQuest, and then compare the wallet, the saved position, the next active quest and the
 * analytics event. The manager starts at a test's first call of quests(), so anything done before
 * that call is the state it starts from. Checks that need goals to be evaluated stand behind a
 * test for the condition engine.
 */
#include "ProgressionTestSupport.h"

#include "economy/QuestManager.h"
#include "economy/config/QuestConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using plyfold::QuestManager;
using plyfold::VirtualItem;

namespace {

// The goals differ in what can meet them. boxes_2 counts boxes opened while its quest is active,
// coins_100 looks at the current COIN balance, so a reward can meet it at once, and "never" is the
// goal that the tests get past with the debug flag alone.
constexpr const char* kConditions = R"(
  {"name":"boxes_2","id":"boxes_2","type":"RewardBoxCount","target":2},
  {"name":"coins_100","id":"coins_100","type":"CurrencyCurrentValue","targetId":"COIN","target":100},
  {"name":"never","id":"never","type":"NerverUnlock","target":0})";

// The main chain of three quests and a looping advert quest, in index order as the table stores them.
constexpr const char* kQuests = R"(
  {"name":"quest_boxes","id":"quest_boxes","index":1,"unlockId":"boxes_2","rewardItemId":"coin_100"},
  {"name":"quest_coins","id":"quest_coins","index":2,"unlockId":"coins_100","rewardItemId":"gem_5"},
  {"name":"quest_ad_coins","id":"quest_ad_coins","index":3,"unlockId":"coins_100","rewardItemId":"gem_20",
   "group":"ad","loop":true},
  {"name":"quest_never","id":"quest_never","index":4,"unlockId":"never","rewardItemId":"coin_250"})";

class QuestTest : public progression_test::ProgressionTest {
protected:
    // The tables are written before the manager is first touched. A test may still write
    // QuestConfig again, as long as it does so before its first quests() call.
    void SetUp() override {
        ProgressionTest::SetUp();
        Table("UnlockConditionConfig", kConditions);
        Table("QuestConfig", kQuests);
        Table("PowerupRewardConfig", progression_test::kAnytimeBox);
    }
    // Starts the manager on the first call and then hands out the same instance. Calling it too
    // early in a test changes the meaning of that test, because boxes, saved positions or tables
    // prepared afterwards would miss the start.
    QuestManager& quests() {
        QuestManager& manager = *QuestManager::Instance();
        if (!initialized_) {
            initialized_ = true;
            manager.Initialize();
        }
        return manager;
    }
    // A finished chain and an unknown group both give a null quest. Turning that into "(none)"
    // lets the tests compare plain strings without dereferencing it.
    std::string Active(const std::string& group) {
        const plyfold::QuestConfig* quest = quests().GetActiveQuest(group);
        return quest ? quest->id : std::string("(none)");
    }
    // Reads the position from the save rather than from the manager, so it shows what a save made
    // at this moment would contain. The position counts from 0 within the group and is not the
    // "index" field of the table.
    int32_t SavedIndex(const std::string& group) {
        return save().questData.questData.at(group)->questIdx.Value();
    }
    // Looks at the newest event only, so it must follow the completion directly, before anything
    // else is logged. The value is the position after the claim: "1" once the first quest of a
    // chain is done, and still "0" for a looping quest.
    std::string LastIdx() { return analytics.Events().back().parameters->at("idx"); }

private:
    bool initialized_ = false;
};

// Quests without a "group" field form the "default" chain. The advert quest has index 3 in the
// table, yet its saved position is 0 because it is the first of its own group.
TEST_F(QuestTest, ANewSaveStartsEveryChainAtItsFirstQuest) {
    EXPECT_EQ(Active("default"), "quest_boxes");
    EXPECT_EQ(Active("ad"), "quest_ad_coins");
    EXPECT_EQ(SavedIndex("default"), 0);
    EXPECT_EQ(SavedIndex("ad"), 0);
    EXPECT_EQ(quests().GetQuestProgress("default"), engine::BigInteger(0));
    EXPECT_FALSE(quests().IsQuestCompleted("default"));
    if (ConditionEngineEvaluates()) {
        EXPECT_NE(quests().GetUnlockRecord("default"), nullptr) << "the active quest counts in its own system";
    }
    // The record key is "Quest" followed by the group. Counters add the condition type to it, as
    // in Questdefault_RewardBoxCount further down.
    EXPECT_EQ(QuestManager::GetUnlockRecordKey("default"), "Questdefault");

    EXPECT_EQ(Active("seasonal"), "(none)") << "a group no record names";
    EXPECT_EQ(quests().GetQuestProgress("seasonal"), engine::BigInteger(0));
    EXPECT_FALSE(quests().IsQuestCompleted("seasonal"));
}

TEST_F(QuestTest, ACountedGoalCountsOnlyFromActivationAndTheNextQuestStartsFromZero) {
    PROGRESSION_REQUIRE_CONDITION_ENGINE();
    // These three boxes come before the first quests() call. Were they counted, the goal of two
    // would already be met and the progress below would not be 0.
    CollectBoxes(3);  // before the quest became active
    int changes = 0;
    quests().onQuestChange.Subscribe([&] { ++changes; });
    EXPECT_EQ(quests().GetQuestProgress("default"), engine::BigInteger(0));

    CollectBoxes(1);
    EXPECT_EQ(quests().GetQuestProgress("default"), engine::BigInteger(1));
    EXPECT_EQ(changes, 1);
    std::vector<VirtualItem> items;
    // Without a group argument CompleteQuest works on the "default" chain. A refusal leaves both
    // the active quest and the balance as they were.
    EXPECT_FALSE(quests().CompleteQuest(items)) << "one box of two";
    EXPECT_EQ(Active("default"), "quest_boxes");
    EXPECT_EQ(Balance("COIN"), engine::BigInteger(0));

    CollectBoxes(1);
    ASSERT_TRUE(quests().IsQuestCompleted("default"));
    // Starts at -1 so that a handler that never runs is told apart from one that sees an empty
    // wallet, which gives 0.
    engine::BigInteger coinsWhenAnnounced = -1;
    quests().onQuestCompleted.Subscribe([&](const std::string& group) {
        EXPECT_EQ(group, "default");
        coinsWhenAnnounced = Balance("COIN");
    });
    // Drops the notifications from collecting boxes, so the check below sees those of the claim
    // alone. It asks for at least one because a claim may announce more than one change.
    changes = 0;
    ASSERT_TRUE(quests().CompleteQuest(items));
    EXPECT_EQ(coinsWhenAnnounced, engine::BigInteger(0)) << "announced before the reward";
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].metadataString, "COIN");
    EXPECT_EQ(items[0].quantity, engine::BigInteger(100));
    EXPECT_EQ(Balance("COIN"), engine::BigInteger(100));
    EXPECT_EQ(LastIdx(), "1");
    EXPECT_GE(changes, 1);

    // The next quest's goal is met by the reward itself; the box counter of the group is gone.
    EXPECT_EQ(Active("default"), "quest_coins");
    // The old counter must go when the chain moves on, or boxes counted for this quest could carry
    // over into a later box quest of the same group.
    EXPECT_EQ(quests().GetUnlockRecord("default")->Find("Questdefault_RewardBoxCount"), nullptr);
    // The claim paid 100 COIN, and coins_100 asks for a balance of 100, so the second quest is
    // complete without any further play.
    EXPECT_TRUE(quests().IsQuestCompleted("default"));
}

// The goal is a balance that completing the quest does not spend, so two claims in a row both
// succeed and pay 20 GEM each, 40 in total. The position stays at 0 throughout.
TEST_F(QuestTest, ALoopingQuestStaysActiveAndCanBeCompletedAgainWhileItsGoalHolds) {
    PROGRESSION_REQUIRE_CONDITION_ENGINE();
    wallet().GetCurrency("COIN")->SetValue(100);
    std::vector<VirtualItem> items;
    ASSERT_TRUE(quests().CompleteQuest("ad", items));
    ASSERT_TRUE(quests().CompleteQuest("ad", items));
    EXPECT_EQ(Active("ad"), "quest_ad_coins");
    EXPECT_EQ(SavedIndex("ad"), 0);
    EXPECT_EQ(LastIdx(), "0");
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(40));
    EXPECT_EQ(Active("default"), "quest_boxes") << "the other chain did not move";

    // One coin below the target is enough to refuse: the goal is checked again at each claim, and
    // having been met earlier does not count. The refused call also empties the list that still
    // held the previous reward.
    wallet().GetCurrency("COIN")->SetValue(99);
    EXPECT_FALSE(quests().CompleteQuest("ad", items));
    EXPECT_TRUE(items.empty());
}

TEST_F(QuestTest, DebugCompletesAnUnmetQuestAndAFinishedChainCompletesNothing) {
    PROGRESSION_REQUIRE_CONDITION_ENGINE();
    std::vector<VirtualItem> items;
    // The second argument is the debug flag, which completes the active quest without its goal
    // being met. The reward is paid as usual.
    ASSERT_TRUE(quests().CompleteQuest(items, true)) << "two boxes short";
    EXPECT_EQ(Balance("COIN"), engine::BigInteger(100));
    ASSERT_TRUE(quests().CompleteQuest(items));  // the coins are there
    ASSERT_EQ(Active("default"), "quest_never");
    EXPECT_FALSE(quests().CompleteQuest(items));
    // The balance goes from 100 to 350 with the 250 COIN of quest_never, and the position moves to
    // 3, one past the last of the three default quests.
    ASSERT_TRUE(quests().CompleteQuest(items, true));
    EXPECT_EQ(Balance("COIN"), engine::BigInteger(350));
    EXPECT_EQ(LastIdx(), "3");

    EXPECT_EQ(Active("default"), "(none)");
    // The debug flag skips a goal, but it still needs an active quest. Past the end nothing is
    // granted, the list comes back empty and the position stays at 3.
    EXPECT_FALSE(quests().CompleteQuest(items, true));
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(quests().GetQuestProgress("default"), engine::BigInteger(0));
    EXPECT_FALSE(quests().IsQuestCompleted("default"));
    EXPECT_EQ(SavedIndex("default"), 3);
}

TEST_F(QuestTest, AClaimIsOnDiskAtOnceWithTheChainMovedOnBeforeTheRewardArrives) {
    // A grant may save on its own: while the reward is paid, the chain must stand at the next quest.
    int32_t indexWhilePaid = -1;
    // The handler runs in the middle of the claim, when the wallet changes. It would record 0 if
    // the reward were paid before the position moved, and a save made at that point would allow
    // the same quest to be claimed again after a restart.
    wallet().updateCurrencySubject.Subscribe([&](const std::string&) { indexWhilePaid = SavedIndex("default"); });
    std::vector<VirtualItem> items;
    ASSERT_TRUE(quests().CompleteQuest(items, true));
    EXPECT_EQ(indexWhilePaid, 1);

    // A crash now: the next start reads the file.
    plyfold::GameSave& reloaded = ReloadSave();
    // The test itself never saves, so a position of 1 and the 100 coins can be in the file only
    // because the claim wrote them.
    EXPECT_EQ(reloaded.questData.questData.at("default")->questIdx.Value(), 1);
    ASSERT_TRUE(reloaded.currency.contains("COIN"));
    EXPECT_EQ(reloaded.currency.at("COIN")->Value(), engine::BigInteger(100));
}

// Without the condition engine only a quest without a goal record completes by itself.
TEST_F(QuestTest, AQuestWithoutAGoalRecordCountsAsCompleteAndTheChainWalksToItsEnd) {
    // Replaces the table from SetUp before the manager starts. None of these quests has an
    // unlockId, so they need no condition engine and the whole test runs without it.
    Table("QuestConfig", R"(
      {"name":"quest_first","id":"quest_first","index":1,"rewardItemId":"coin_100"},
      {"name":"quest_second","id":"quest_second","index":2,"rewardItemId":"gem_5"},
      {"name":"quest_ad","id":"quest_ad","index":3,"rewardItemId":"gem_20","group":"ad","loop":true})");
    std::vector<std::string> completed;
    quests().onQuestCompleted.Subscribe([&](const std::string& group) { completed.push_back(group); });
    std::vector<VirtualItem> items;
    ASSERT_TRUE(quests().IsQuestCompleted("default"));
    ASSERT_TRUE(quests().CompleteQuest(items));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].quantity, engine::BigInteger(100));
    EXPECT_EQ(LastIdx(), "1");
    EXPECT_EQ(Active("default"), "quest_second");
    ASSERT_TRUE(quests().CompleteQuest(items));
    EXPECT_EQ(LastIdx(), "2");
    EXPECT_EQ(Active("default"), "(none)");
    EXPECT_FALSE(quests().CompleteQuest(items, true)) << "a finished chain";
    EXPECT_TRUE(items.empty());

    // The looping advert quest stays where it is however often it is completed.
    ASSERT_TRUE(quests().CompleteQuest("ad", items));
    ASSERT_TRUE(quests().CompleteQuest("ad", items));
    EXPECT_EQ(Active("ad"), "quest_ad");
    EXPECT_EQ(LastIdx(), "0");
    // Four successful claims give four announcements in the order they were made. The refused
    // claim on the finished chain adds neither an announcement nor an analytics event.
    EXPECT_EQ(completed, (std::vector<std::string>{"default", "default", "ad", "ad"}));
    EXPECT_EQ(Balance("COIN"), engine::BigInteger(100));
    // 5 GEM from the second quest and twice 20 from the advert quest.
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(45));
    EXPECT_EQ(analytics.Count("quest_complete"), 4u);
}

TEST_F(QuestTest, StartUpResumesTheSavedPositionAndItsCounters) {
    // A save of an earlier run: the main chain at its second quest, the advert chain unknown.
    auto position = std::make_shared<plyfold::QuestData>();
    position->questIdx.SetValue(1);
    // The position has to be in the save before Active() makes the first quests() call, since that
    // is where the manager picks it up. Position 1 is the second quest of the chain, quest_coins.
    save().questData.questData.Set("default", position);

    EXPECT_EQ(Active("default"), "quest_coins");
    EXPECT_EQ(SavedIndex("ad"), 0) << "a chain missing from the save starts at 0";
    // The restored positions hold with or without the condition engine; the goal check below needs
    // it.
    if (!ConditionEngineEvaluates()) return;
    wallet().GetCurrency("COIN")->SetValue(100);
    EXPECT_TRUE(quests().IsQuestCompleted("default"));
}

}  // namespace
