/*
 * Checks the shipped progression tables against each other and against the constants that code
 * looks them up by. Ids held by quests, missions and achievements must lead to rows in the item
 * and condition tables, and achievement goals and rewards must be above zero. Both tests read
 * through the shared config manager, which the fixture resets around each of them, and both end by
 * requiring that nothing was logged on the way.
 */
#include <gtest/gtest.h>

#include "data/config/GameConfigManager.h"
#include "economy/PowerupRewardManager.h"
#include "economy/QuestManager.h"
#include "economy/config/AchievementConfig.h"
#include "economy/config/EventMissionConfig.h"
#include "economy/config/PowerupRewardConfig.h"
#include "economy/config/QuestConfig.h"
#include "economy/config/UnlockConditionConfig.h"
#include "economy/config/VirtualItemConfig.h"
#include "engine/core/Log.h"

#include <set>
#include <string>

using plyfold::GameConfigManager;

namespace {

class ShippedProgressionContentTest : public testing::Test {
protected:
    // The manager is a singleton, so tables another test left in it could answer here. The reset
    // in the destructor does the same for whichever test runs next.
    ShippedProgressionContentTest() { GameConfigManager::ResetInstanceForTests(); }
    ~ShippedProgressionContentTest() override { GameConfigManager::ResetInstanceForTests(); }
    // Built before the constructor body and destroyed after the destructor body, so the capture
    // spans both resets.
    engine::LogCapture log;
};

// The records other features name by id, and the two quest chains the screens show.
TEST_F(ShippedProgressionContentTest, TheNamedPowerupsAndBothQuestChainsShipWithRewardsThatExist) {
    GameConfigManager& tables = GameConfigManager::Instance();
    const plyfold::PowerupRewardConfig* offline =
        tables.powerupRewardConfig[plyfold::PowerupRewardManager::PowerupRewardKeys::offline];
    ASSERT_NE(offline, nullptr);
    EXPECT_EQ(offline->powerupType, plyfold::PowerupType::Offline);
    EXPECT_EQ(offline->costType, plyfold::VirtualItemCostType::Video) << "the offline popup's boost is an advert";
    for (const char* id : {"woodenBox", "giftBox", "treasureShip", "photoMission", "cameraMission"}) {
        EXPECT_NE(tables.powerupRewardConfig[id], nullptr) << id;
    }
    for (const plyfold::PowerupRewardConfig& powerup : tables.powerupRewardConfig) {
        // The offline powerup is exempt from the currency rule; the others must pay in one of the
        // two currencies.
        if (powerup.powerupType == plyfold::PowerupType::Offline) continue;
        EXPECT_TRUE(powerup.currencyType == "COIN" || powerup.currencyType == "HEART") << powerup.id;
    }

    std::set<std::string> groups;
    for (const plyfold::QuestConfig& quest : tables.questConfig) {
        // Quests of one chain share a group and collapse in the set, so a single quest per group
        // satisfies the two checks below.
        groups.insert(quest.group);
        EXPECT_NE(tables.virtualItemConfig[quest.rewardItemId], nullptr) << quest.id;
    }
    EXPECT_TRUE(groups.contains(plyfold::QuestManager::defaultQuestId));
    EXPECT_TRUE(groups.contains(plyfold::QuestManager::adQuestId));

    for (const plyfold::EventMissionConfig& mission : tables.eventMissionConfig) {
        EXPECT_NE(tables.virtualItemConfig[mission.rewardId], nullptr) << mission.id;
    }
    for (const plyfold::AchievementConfig& achievement : tables.achievementConfig) {
        EXPECT_GT(achievement.maxLevel, 0) << achievement.id;
    }
    // The loops above accept an empty table, so emptiness is ruled out separately.
    EXPECT_FALSE(tables.achievementConfig.GetValues().empty());
    EXPECT_FALSE(tables.eventMissionConfig.GetValues().empty());
    EXPECT_TRUE(log.Messages().empty());
}

// An achievement with more than one level needs a target that grows with each claim: otherwise a
// met goal stays met and every level is claimed at once.
TEST_F(ShippedProgressionContentTest, AchievementsHaveLevelsThatAskForMore) {
    GameConfigManager& tables = GameConfigManager::Instance();
    EXPECT_GE(tables.achievementConfig.GetValues().size(), 6u);
    for (const plyfold::AchievementConfig& achievement : tables.achievementConfig) {
        const plyfold::UnlockConditionConfig* goal = tables.unlockConditionConfig[achievement.unlockId];
        ASSERT_NE(goal, nullptr) << achievement.id;
        EXPECT_GT(goal->target.Value(), engine::BigInteger(0)) << achievement.id;
        // A one-level achievement is claimed once, so its increment may stay at 0.
        if (achievement.maxLevel > 1) {
            EXPECT_GT(goal->targetIncrement.Value(), engine::BigInteger(0)) << achievement.id;
        }
        EXPECT_GT(achievement.rewardCurrencyValue, 0) << achievement.id;
    }
    EXPECT_TRUE(log.Messages().empty());
}

}  // namespace
