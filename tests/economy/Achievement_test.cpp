/*
 * Tests the claim cycle of achievements: a condition's progress is compared with a target that
 * grows by level, and a claim raises the level and pays gems up to a maximum level. The fixture
 * loads small config tables, and achievements() initializes the manager on first use, so a test
 * can prepare the save before that. Progress comes from counted boxes, a currency balance or a
 * free condition, and results are read from the answers, balances, update callbacks and analytics
 * events.
 */
#include "ProgressionTestSupport.h"

#include "economy/AchievementManager.h"
#include "economy/config/AchievementConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using plyfold::AchievementManager;
using plyfold::VirtualItem;
using Result = plyfold::AchievementManager::ClaimAchievementRewardResult;

namespace {

// The target at level n is target + n * targetIncrement. For the boxes that gives 10, 20, 30 and,
// once all three levels are claimed, 40.
constexpr const char* kConditions = R"(
  {"name":"boxes_10","id":"boxes_10","type":"RewardBoxCount","target":10,"targetIncrement":10},
  {"name":"coins_1000","id":"coins_1000","type":"CurrencyCurrentValue","targetId":"COIN","target":1000,
   "targetIncrement":1000},
  {"name":"welcome","id":"welcome","type":"HabitatLevel","targetId":"habitat_meadow","free":true,"target":10,"targetIncrement":10})";

// The unlockId names the condition that measures the achievement. The reward is the same at each
// level, and maxLevel is the number of claims that pay.
constexpr const char* kAchievements = R"(
  {"name":"achievement_boxes","id":"achievement_boxes","rewardCurrencyValue":5,"unlockId":"boxes_10","maxLevel":3},
  {"name":"achievement_coins","id":"achievement_coins","rewardCurrencyValue":2,"unlockId":"coins_1000","maxLevel":1},
  {"name":"achievement_welcome","id":"achievement_welcome","rewardCurrencyValue":3,"unlockId":"welcome","maxLevel":2})";

class AchievementTest : public progression_test::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Table("UnlockConditionConfig", kConditions);
        Table("AchievementConfig", kAchievements);
        Table("PowerupRewardConfig", progression_test::kAnytimeBox);
    }
    // Initialize waits for the first call and runs once per test, because each test gets a fresh
    // fixture. Whatever a test writes to the save before that call is there when the manager
    // starts.
    AchievementManager& achievements() {
        AchievementManager& manager = *AchievementManager::Instance();
        if (!initialized_) {
            initialized_ = true;
            manager.Initialize();
        }
        return manager;
    }
    // For tests that look only at the answer: the reward item is dropped, though the claim itself
    // still takes effect.
    Result Claim(const std::string& id) {
        VirtualItem reward;
        return achievements().ClaimAchievementReward(id, reward);
    }

private:
    bool initialized_ = false;
};

const std::string kBoxes = "achievement_boxes";

TEST_F(AchievementTest, ANewSaveStartsEveryAchievementAtLevelZeroAgainstTheConditionsTarget) {
    ASSERT_EQ(achievements().AchievementConfigList().size(), 3u);
    EXPECT_EQ(achievements().AchievementConfigList()[0]->id, kBoxes);
    // The welcome achievement is left out because its free condition is already met, so it would
    // not answer NotCompleted.
    for (const char* id : {"achievement_boxes", "achievement_coins"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(achievements().GetAchievementLevel(id), engine::BigInteger(0));
        EXPECT_FALSE(achievements().IsAchievementLevelMaxed(id));
        // The item is filled beforehand to show that a refused claim overwrites it instead of
        // leaving old content behind.
        VirtualItem reward{plyfold::VirtualItemType::Gacha, "leftover", 9};
        EXPECT_EQ(achievements().TestClaimAchievementReward(id, reward), Result::NotCompleted);
        EXPECT_TRUE(reward.metadataString.empty() && reward.quantity == engine::BigInteger(0))
            << "the empty item";
    }
    EXPECT_EQ(achievements().GetAchievementTarget(kBoxes), engine::BigInteger(10));
    EXPECT_EQ(achievements().GetAchievementTarget("achievement_coins"), engine::BigInteger(1000));
    EXPECT_EQ(achievements().GetAchievementProgress(kBoxes), engine::BigInteger(0));
}

// A free condition always holds and reports its levelled target as progress.
TEST_F(AchievementTest, EachClaimPaysOneLevelUntilTheLastAndThenAnswersMax) {
    // The free condition needs no counting, so this test can walk through all the levels with
    // claims alone.
    const std::string id = "achievement_welcome";
    VirtualItem tested;
    EXPECT_EQ(achievements().TestClaimAchievementReward(id, tested), Result::Success);
    EXPECT_EQ(achievements().TestClaimAchievementReward(id, tested), Result::Success) << "testing changes nothing";
    EXPECT_EQ(tested.metadataString, "GEM");
    EXPECT_EQ(tested.quantity, engine::BigInteger(3));
    EXPECT_EQ(achievements().GetAchievementLevel(id), engine::BigInteger(0));
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(0));

    int updates = 0;
    achievements().onAchievementProgressUpdate.Subscribe([&] { ++updates; });
    // After the claims the targets are 10 + 10 = 20 and 10 + 20 = 30. The event carries the level
    // just reached, not the one that was claimed from.
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        VirtualItem reward;
        ASSERT_EQ(achievements().ClaimAchievementReward(id, reward), Result::Success);
        EXPECT_EQ(reward.quantity, engine::BigInteger(3));
        EXPECT_EQ(achievements().GetAchievementLevel(id), engine::BigInteger(level));
        EXPECT_EQ(achievements().GetAchievementTarget(id), engine::BigInteger(10 + 10 * level));
        const auto event = analytics.Events().back();
        EXPECT_EQ(event.name, "achievement_complete");
        EXPECT_EQ(event.parameters->at("id"), id);
        EXPECT_EQ(event.parameters->at("level"), std::to_string(level));
    }
    // With no counter involved, the two updates can only come from the two claims.
    EXPECT_EQ(updates, 2) << "every level change is told";
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(6));

    ASSERT_TRUE(achievements().IsAchievementLevelMaxed(id));
    EXPECT_EQ(achievements().GetAchievementProgress(id), engine::BigInteger(0)) << "maxed";
    VirtualItem none{plyfold::VirtualItemType::Gacha, "leftover", 9};
    // Max comes at once here because the free condition also holds for the next target. A counted
    // achievement first has to reach that target.
    EXPECT_EQ(achievements().ClaimAchievementReward(id, none), Result::Max);
    EXPECT_TRUE(none.metadataString.empty()) << "the empty item";
    EXPECT_EQ(achievements().TestClaimAchievementReward(id, none), Result::Max);
    EXPECT_EQ(achievements().GetAchievementLevel(id), engine::BigInteger(2));
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(6));
    EXPECT_EQ(analytics.Count("achievement_complete"), 2u);
}

TEST_F(AchievementTest, AClaimRaisesTheLevelPaysItsGemsAndTheLifetimeCounterKeepsCounting) {
    PROGRESSION_REQUIRE_CONDITION_ENGINE();
    int updates = 0;
    // This first call to achievements() also initializes the manager, so it is running and
    // subscribed to before the boxes are collected.
    achievements().onAchievementProgressUpdate.Subscribe([&] { ++updates; });
    CollectBoxes(10);
    EXPECT_EQ(updates, 10) << "every counted box moves the progress";
    EXPECT_EQ(achievements().GetAchievementProgress(kBoxes), engine::BigInteger(10));

    VirtualItem tested;
    EXPECT_EQ(achievements().TestClaimAchievementReward(kBoxes, tested), Result::Success);
    EXPECT_EQ(achievements().TestClaimAchievementReward(kBoxes, tested), Result::Success)
        << "testing changes nothing";
    EXPECT_EQ(tested.metadataString, "GEM");
    EXPECT_EQ(tested.quantity, engine::BigInteger(5));
    EXPECT_EQ(achievements().GetAchievementLevel(kBoxes), engine::BigInteger(0));
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(0));

    // Reset so that the ten updates from the boxes do not hide a missing one from the claim.
    updates = 0;
    VirtualItem reward;
    ASSERT_EQ(achievements().ClaimAchievementReward(kBoxes, reward), Result::Success);
    EXPECT_EQ(reward.quantity, engine::BigInteger(5));
    EXPECT_EQ(achievements().GetAchievementLevel(kBoxes), engine::BigInteger(1));
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(5));
    EXPECT_GE(updates, 1) << "the level change is told";
    ASSERT_TRUE(analytics.Contains("achievement_complete"));
    const auto parameters = *analytics.Events().back().parameters;
    EXPECT_EQ(parameters.at("id"), kBoxes);
    EXPECT_EQ(parameters.at("level"), "1");

    // The claim moves the target from 10 to 20 but does not take the ten boxes off the count, so
    // the second level needs only ten more.
    EXPECT_EQ(achievements().GetAchievementTarget(kBoxes), engine::BigInteger(20));
    EXPECT_EQ(achievements().GetAchievementProgress(kBoxes), engine::BigInteger(10)) << "a lifetime count";
    EXPECT_EQ(Claim(kBoxes), Result::NotCompleted);
    CollectBoxes(10);
    EXPECT_EQ(Claim(kBoxes), Result::Success);
}

TEST_F(AchievementTest, AtItsLastLevelAnAchievementReportsNoProgressAndAnswersMaxOnceTheTargetHolds) {
    PROGRESSION_REQUIRE_CONDITION_ENGINE();
    // Called just for its effect: the manager has to be initialized before the boxes are
    // collected.
    achievements();
    // Thirty boxes meet the targets 10, 20 and 30 together, so three claims succeed in a row
    // without further boxes.
    CollectBoxes(30);
    for (int level = 0; level < 3; ++level) ASSERT_EQ(Claim(kBoxes), Result::Success);
    ASSERT_TRUE(achievements().IsAchievementLevelMaxed(kBoxes));
    EXPECT_EQ(achievements().GetAchievementProgress(kBoxes), engine::BigInteger(0));
    EXPECT_EQ(achievements().GetAchievementTarget(kBoxes), engine::BigInteger(40));

    // Completion is checked before the maximum. At 39 boxes the answer is therefore NotCompleted
    // although no level is left, and it turns to Max at 40.
    CollectBoxes(9);
    EXPECT_EQ(Claim(kBoxes), Result::NotCompleted) << "39 of 40";
    CollectBoxes(1);
    EXPECT_EQ(Claim(kBoxes), Result::Max);
    EXPECT_EQ(achievements().GetAchievementLevel(kBoxes), engine::BigInteger(3));
    // Three claims at 5 gems each make 15; the claim answered with Max adds nothing.
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(15)) << "only the three claimed levels paid";
}

TEST_F(AchievementTest, ALiveConditionIsMeasuredAgainstTheLevelledTarget) {
    PROGRESSION_REQUIRE_CONDITION_ENGINE();
    // This condition looks at the current balance. 1500 coins meet the first target of 1000 but
    // not the next one of 2000, so the same balance stops counting as completed after the claim.
    wallet().GetCurrency("COIN")->SetValue(1500);
    EXPECT_TRUE(achievements().IsAchievementCompleted("achievement_coins"));
    ASSERT_EQ(Claim("achievement_coins"), Result::Success);
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(2));
    // Level 1 of 1: the target is now 2000, and the achievement is done for good.
    EXPECT_FALSE(achievements().IsAchievementCompleted("achievement_coins"));
    EXPECT_EQ(Claim("achievement_coins"), Result::NotCompleted);
    wallet().GetCurrency("COIN")->SetValue(2000);
    EXPECT_EQ(Claim("achievement_coins"), Result::Max);
}

TEST_F(AchievementTest, SavedLevelsAndCountersCarryOverToTheNextRun) {
    PROGRESSION_REQUIRE_CONDITION_ENGINE();
    // Level and counter are written before the first call to achievements(), so the manager meets
    // them as an existing save.
    save().achievementData.level.Set(kBoxes, 2);
    // The inner dictionary has to be stored under its key first, since the at() below can only
    // find an entry that exists.
    save().unlockConditionRecord.records.Set(
        "Default", std::make_shared<engine::rx::ReactiveDictionary<std::string, engine::BigInteger>>());
    save().unlockConditionRecord.records.at("Default")->Set("Default_RewardBoxCount", 25);

    // Saved level 2 gives 10 + 2 * 10 = 30. The saved 25 boxes and five new ones just reach it,
    // and as level 2 is below the maximum of 3, the claim still pays.
    EXPECT_EQ(achievements().GetAchievementTarget(kBoxes), engine::BigInteger(30));
    EXPECT_EQ(achievements().GetAchievementProgress(kBoxes), engine::BigInteger(25));
    CollectBoxes(5);
    EXPECT_EQ(achievements().GetAchievementProgress(kBoxes), engine::BigInteger(30));
    EXPECT_EQ(Claim(kBoxes), Result::Success);
}

}  // namespace
