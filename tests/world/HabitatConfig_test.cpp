/*
 * Writes small configuration tables into a content folder and checks how habitat records find each
 * other. A habitat row names its visual and multiplier rows by id, the visual row names the
 * island, and the accessors follow those links through the GameConfigManager singleton. Tables are
 * read on first use, so a test must write its table before the first lookup, or reset the manager
 * and write again. Refused values and unknown ids are checked through captured log lines. The last
 * test reads the shipped content instead.
 */
#include <gtest/gtest.h>

#include "data/config/ConfigTestSupport.h"
#include "data/config/GameConfigManager.h"
#include "engine/core/Log.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/config/HabitatConfig.h"
#include "world/config/HabitatMultiplierConfig.h"
#include "world/config/HabitatVisualConfig.h"
#include "world/config/IslandConfig.h"

#include <string>

using plyfold::GameConfigManager;

namespace {

class HabitatConfigTest : public testing::Test {
protected:
    // The reset comes first so that no table read by an earlier test answers for the ones written
    // here. Of the three habitats, h1 is complete, h2 points to a multiplier row that does not
    // exist, and h3 has no interval and an unknown visual.
    HabitatConfigTest() {
        GameConfigManager::ResetInstanceForTests();
        content_.WriteTable("HabitatConfig", R"({"data": [
            {"name": "h1", "id": "h1", "index": 1, "interval": 2.5, "multiplierConfigId": "m1", "visualId": "v1"},
            {"name": "h2", "id": "h2", "index": 2, "interval": 4, "multiplierConfigId": "missing", "visualId": "v2"},
            {"name": "h3", "id": "h3", "index": 3, "visualId": "nowhere"}
        ]})");
        content_.WriteTable("HabitatVisualConfig", R"({"data": [
            {"name": "v1", "id": "v1", "islandId": "isle", "assetId": "asset_one", "islandIndex": 1},
            {"name": "v2", "id": "v2", "islandId": "isle", "assetId": "asset_two", "islandIndex": 2}
        ]})");
        content_.WriteTable("HabitatMultiplierConfig", R"({"data": [
            {"name": "m1", "id": "m1", "increment": [0.5], "multiplier": [1, 1.2]}
        ]})");
        content_.WriteTable("IslandConfig", R"({"data": [{"name": "isle", "id": "isle", "index": 1}]})");
    }
    // The body runs before the members are destroyed, so the manager is reset while its content
    // folder still exists.
    ~HabitatConfigTest() override { GameConfigManager::ResetInstanceForTests(); }

    const plyfold::HabitatConfig* Habitat(const std::string& id) {
        return GameConfigManager::Instance().habitatConfig[id];
    }

    config_test::ContentFolder content_;
    engine::LogCapture log_;
};

TEST_F(HabitatConfigTest, NamesAndPlacesAHabitatThroughItsVisualRecord) {
    const plyfold::HabitatConfig* h1 = Habitat("h1");
    const plyfold::HabitatConfig* h2 = Habitat("h2");
    ASSERT_NE(h1, nullptr);
    ASSERT_NE(h2, nullptr);
    ASSERT_NE(h1->visualConfig(), nullptr);
    // The name carries the visual record's id, v1 plus _name, while the texts checked below hold
    // no id.
    EXPECT_EQ(h1->displayName(), "v1_name");
    EXPECT_EQ(h1->desc(), "habitat_desc");
    EXPECT_EQ(h1->assetId(), "asset_one");
    EXPECT_EQ(h1->upgradeName(), "habitat_upgrade_name");
    EXPECT_EQ(h1->upgradeDesc(), "habitat_upgrade_desc");
    EXPECT_EQ(h1->evolutionName(), "habitat_evolution_name");
    EXPECT_EQ(h1->evolutionDesc(), "habitat_evolution_desc");
    EXPECT_EQ(h1->evolutionLevel0Desc(), "habitat_evolution_level_0_desc");
    EXPECT_EQ(h1->evolutionLevel0CompletedDesc(), "habitat_evolution_level_0_complete_desc");

    // One island, two slots.
    EXPECT_EQ(h1->islandId(), "isle");
    EXPECT_EQ(h2->islandId(), "isle");
    EXPECT_EQ(h1->islandIndex(), 1);
    EXPECT_EQ(h2->islandIndex(), 2);
    ASSERT_NE(h1->island(), nullptr);
    // Compares pointers: both habitats reach the same island record, not equal copies.
    EXPECT_EQ(h1->island(), h2->island());

    ASSERT_NE(h1->multipliers(), nullptr);
    EXPECT_EQ(h1->multipliers()->multiplier.size(), 2u);
    EXPECT_EQ(h1->multipliers()->multiplier[1], 1.2f);
}

TEST_F(HabitatConfigTest, UnknownIdsGiveNoneAndAreLogged) {
    // The lookup is what writes the log line, so these calls must come before the log checks at
    // the end of the test.
    EXPECT_EQ(Habitat("h2")->multipliers(), nullptr);
    const plyfold::HabitatConfig* h3 = Habitat("h3");
    EXPECT_EQ(h3->visualConfig(), nullptr);
    // The island is reached through the visual record; without one, each accessor falls back to
    // null, an empty name or slot 0 instead of failing.
    EXPECT_EQ(h3->island(), nullptr);
    EXPECT_EQ(h3->displayName(), "");
    EXPECT_EQ(h3->islandIndex(), 0);
    EXPECT_TRUE(log_.Contains("Key not found : missing HabitatMultiplierConfig"));
    EXPECT_TRUE(log_.Contains("Key not found : nowhere HabitatVisualConfig"));
}

TEST_F(HabitatConfigTest, TheSavedRecordFindsItsConfiguration) {
    plyfold::HabitatCurrencyGeneratorData data;
    data.configId = "h2";
    EXPECT_EQ(data.config(), Habitat("h2"));
    // The link is resolved anew on each call, so changing the id on the same record changes the
    // answer.
    data.configId = "gone";
    EXPECT_EQ(data.config(), nullptr);
}

TEST_F(HabitatConfigTest, AZeroIntervalIsRefusedAndANegativeOneKept) {
    // Replaces the fixture's table before any habitat has been looked up; h1 to h3 do not exist in
    // this test.
    content_.WriteTable("HabitatConfig", R"({"data": [
        {"name": "zero", "id": "zero", "interval": 0},
        {"name": "never", "id": "never", "interval": -1},
        {"name": "unset", "id": "unset"},
        {"name": "fine", "id": "fine", "interval": 0.5}
    ]})");
    EXPECT_EQ(Habitat("zero")->interval, plyfold::PayoutIntervalCheck::DefaultInterval);
    EXPECT_TRUE(log_.Contains("HabitatConfig zero: interval 0 refused"));
    // Negative is the content's "never pays".
    EXPECT_EQ(Habitat("never")->interval, -1.0f);
    // A row that leaves the interval out ends up with the same default as a refused zero.
    EXPECT_EQ(Habitat("unset")->interval, plyfold::PayoutIntervalCheck::DefaultInterval);
    EXPECT_EQ(Habitat("fine")->interval, 0.5f);
}

TEST_F(HabitatConfigTest, TheTuningRecordRefusesAZeroHeartInterval) {
    content_.WriteTable("GameFormulaConfig", R"({"data": [{"name": "default", "id": "default", "baseHeartIncomeInterval": 0}]})");
    const plyfold::GameFormulaConfig* formula = GameConfigManager::Instance().gameFormulaConfig();
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->baseHeartIncomeInterval, plyfold::PayoutIntervalCheck::DefaultInterval);
    EXPECT_TRUE(log_.Contains("GameFormulaConfig.baseHeartIncomeInterval: interval 0 refused"));

    // The table has already been read; the reset makes the manager read the rewritten one.
    GameConfigManager::ResetInstanceForTests();
    content_.WriteTable("GameFormulaConfig", R"({"data": [{"name": "default", "id": "default", "baseHeartIncomeInterval": 7.5}]})");
    EXPECT_EQ(GameConfigManager::Instance().gameFormulaConfig()->baseHeartIncomeInterval, 7.5f);
}

TEST(HabitatConfigShipped, EveryHabitatHasItsRecordsAndAUsableInterval) {
    GameConfigManager::ResetInstanceForTests();
    engine::LogCapture log;
    auto& habitats = GameConfigManager::Instance().habitatConfig;
    ASSERT_FALSE(habitats.GetValues().empty());
    int expectedIndex = 1;
    for (const plyfold::HabitatConfig* habitat : habitats.GetValues()) {
        // Indices must run 1, 2, 3 and so on in table order, with no gap or repeat.
        EXPECT_EQ(habitat->index, expectedIndex++) << habitat->id;
        // Also rules out the negative interval, which the loader would let through.
        EXPECT_GT(habitat->interval, 0) << habitat->id;
        EXPECT_EQ(habitat->incomeType, "COIN") << habitat->id;
        EXPECT_NE(habitat->visualConfig(), nullptr) << habitat->id;
        EXPECT_NE(habitat->multipliers(), nullptr) << habitat->id;
    }
    EXPECT_GT(GameConfigManager::Instance().gameFormulaConfig()->baseHeartIncomeInterval, 0);
    // A shipped zero would have been replaced by the default and passed the checks above; only the
    // log line gives it away.
    EXPECT_FALSE(log.Contains("refused"));
    GameConfigManager::ResetInstanceForTests();
}

}  // namespace
