/*
 * Runs GameConfigManager against small tables written to a temporary content folder and follows
 * records from file to typed lookup. A table loads at its first access, not when the manager is
 * created, so a test writes its JSON first and asks afterwards. Lookup tables log a failed load
 * and give null, while the two single-record getters let the exception through. The manager is a
 * shared instance, so the fixture resets it before and after each test to keep loaded tables from
 * reaching the next one.
 */
#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "data/config/GameConfigManager.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"

#include <string>
#include <vector>

using plyfold::GameConfigManager;

namespace {

// A fresh manager over an empty content folder of its own; each test writes the tables it needs.
class GameConfigManagerTest : public testing::Test {
protected:
    GameConfigManagerTest() { GameConfigManager::ResetInstanceForTests(); }
    ~GameConfigManagerTest() override { GameConfigManager::ResetInstanceForTests(); }

    static GameConfigManager& Manager() { return GameConfigManager::Instance(); }

    // Members are built before the constructor body and destroyed after the destructor body, so
    // both resets happen while this folder is the content path.
    config_test::ContentFolder content_;
    engine::LogCapture log_;
};

// The 23 digits of baseIncome are more than a 64-bit integer holds, so the number is written as
// text and read as a big integer. habitat_2 leaves most fields out and names a visual that the
// tests give no record, for the case of a broken link.
constexpr const char* kHabitats = R"({"data":[
  {"name":"habitat_1","id":"habitat_1","available":true,"index":1,"interval":2.5,"incomeType":"COIN",
   "baseIncome":"12345678901234567890123","incomeExponent":1.15,"unlockCost":0,"visualId":"visual_1"},
  {"name":"habitat_2","id":"habitat_2","index":2,"visualId":"visual_missing"}]})";

}  // namespace

TEST_F(GameConfigManagerTest, CreatingTheManagerReadsNoTable) {
    Manager().Preload();
    EXPECT_TRUE(log_.Messages().empty()) << "every table is still unread, so none has failed yet";
}

TEST_F(GameConfigManagerTest, LooksRecordsUpByIdAndTouchesOnlyTheTableAsked) {
    content_.WriteTable("HabitatConfig", kHabitats);
    // Text that is not JSON makes a load of this table leave an error line, so the log shows
    // whether the table was read.
    content_.WriteTable("PlyfoldAnimalConfig", "this table is broken");

    const plyfold::HabitatConfig* habitat = Manager().habitatConfig["habitat_1"];
    ASSERT_NE(habitat, nullptr);
    EXPECT_TRUE(habitat->available);
    // 2.5 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(habitat->interval, 2.5f);
    EXPECT_EQ(habitat->baseIncome.Value().ToString(), "12345678901234567890123");
    EXPECT_EQ(Manager().habitatConfig.GetIds(), (std::vector<std::string>{"habitat_1", "habitat_2"}));
    EXPECT_EQ(Manager().habitatConfig["habitat_9"], nullptr);
    EXPECT_EQ(log_.Messages(), std::vector<std::string>{"Key not found : habitat_9 HabitatConfig"})
        << "the broken animal table was never read";

    log_.Clear();
    // This is the first access to the animal table, so its load fails only now. The lookup still
    // gives null rather than throwing, and the error line carries the record type's name.
    EXPECT_EQ(Manager().plyfoldAnimalConfig["cat"], nullptr);
    EXPECT_TRUE(
        log_.Contains("GameConfig initialization error: PlyfoldAnimalConfig ", engine::LogLevel::Error));
}

TEST_F(GameConfigManagerTest, EveryTableLoadsFromItsRecordTypesFolder) {
    // The folder and file follow the record type, ExplorationAreaConfig, although the manager's
    // member is called explorationConfig.
    content_.WriteTable("ExplorationAreaConfig",
                        R"({"data":[{"name":"beach","id":"beach","coinMultiplier":1.5,
        "filter":{"type":"Gacha","groupId":"bird"},"speedUpInterval":600}]})");
    const plyfold::ExplorationAreaConfig* area = Manager().explorationConfig["beach"];
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->filter.type, plyfold::PlyfoldAnimalType::Gacha);
    EXPECT_EQ(area->filter.groupId, "bird");

    // Loaded directly, the table's folder comes from the caller and the asset's name from the type.
    content_.WriteTable("Tickets", "ScratchTicketConfig",
                        R"({"data":[{"name":"daily","id":"daily","pickCount":3}]})");
    // This opens GameData/Tickets/ScratchTicketConfigAsset.json: the argument picks the folder and
    // the template type picks the file name. The caller gets the map itself, so a failure is
    // thrown here instead of being logged by a lazy table.
    auto tickets = GameConfigManager::LoadConfigAsset<plyfold::ScratchTicketConfig>("Tickets");
    ASSERT_EQ(tickets->size(), 1u);
    EXPECT_EQ(tickets->at("daily")->pickCount, 3);
    // The asset was written under Tickets alone, so asking for a folder named after the type finds
    // nothing.
    EXPECT_THROW(GameConfigManager::LoadConfigAsset<plyfold::ScratchTicketConfig>("ScratchTicketConfig"),
                 engine::IOException);
    // A name that steps up out of GameData ends in the same exception.
    EXPECT_THROW(GameConfigManager::LoadConfigAsset<plyfold::ScratchTicketConfig>("../Tickets"),
                 engine::IOException);
}

TEST_F(GameConfigManagerTest, RecordsReachTheirVisualRecords) {
    content_.WriteTable("HabitatConfig", kHabitats);
    content_.WriteTable(
        "HabitatVisualConfig",
        R"({"data":[{"name":"visual_1","id":"visual_1","assetId":"habitat_pond","islandIndex":2}]})");
    content_.WriteTable("PlyfoldAnimalConfig", R"({"data":[{"name":"crane","id":"crane","visualId":"crane_v",
        "costType":4,"parameters":{"animalId":"crane_card"}}]})");
    content_.WriteTable("PlyfoldAnimalVisualConfig",
                        R"({"data":[{"name":"crane_v","id":"crane_v","assetId":"crane"}]})");

    // The asset id is not in the habitat's own record: its visualId "visual_1" leads to the visual
    // record, which holds "habitat_pond".
    EXPECT_EQ(Manager().habitatConfig["habitat_1"]->assetId(), "habitat_pond");
    // A link to a visual that does not exist reads as an empty asset id, and the failed lookup in
    // the visual table is what leaves the log line.
    EXPECT_EQ(Manager().habitatConfig["habitat_2"]->assetId(), "");
    EXPECT_TRUE(log_.Contains("Key not found : visual_missing HabitatVisualConfig"));

    const plyfold::PlyfoldAnimalConfig* crane = Manager().plyfoldAnimalConfig["crane"];
    ASSERT_NE(crane, nullptr);
    EXPECT_EQ(crane->assetId(), "crane");
    // The JSON gives this enum as the number 4, while the exploration filter gave its enum by
    // name, so the reader has to take both forms.
    EXPECT_EQ(crane->costType, plyfold::PlyfoldAnimalCostType::Card);
    // The caller names the struct it expects, and the record's free-form parameters are read into
    // it.
    const auto* card = crane->GetParameters<plyfold::PlyfoldAnimalConfig::PlyfoldAnimalCardCostParams>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->animalId, "crane_card");
}

TEST_F(GameConfigManagerTest, EachRecordIsInitialisedOnceWhenItsTableLoads) {
    // Slots 0, 2 and 5 hold cat, dog and cat. Initialising the record counts them by name in the
    // order they first appear, which gives cat 2 and dog 1; the gaps in the slot numbers add no
    // entries.
    content_.WriteTable("InteractionConfig", R"({"data":[{"name":"play","id":"play","actionIndex":1,
        "participators":{"0":"cat","2":"dog","5":"cat"}}]})");
    const plyfold::InteractionConfig* play = Manager().interactionConfig["play"];
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->participatorGroup.size(), 2u);
    EXPECT_EQ(play->participatorGroup.at_index(0).first, "cat");
    EXPECT_EQ(play->participatorGroup.at("cat"), 2);
    EXPECT_EQ(play->participatorGroup.at("dog"), 1);
    // Counting again on top of the first result would make this 4.
    EXPECT_EQ(Manager().interactionConfig["play"]->participatorGroup.at("cat"), 2) << "not counted twice";
}

TEST_F(GameConfigManagerTest, TheQuestTableKeepsItsStoredIndexOrder) {
    // By id these would sort as ad1, q1, q2, so the expected 1, 2, 3 cannot come from an
    // alphabetical order.
    content_.WriteTable("QuestConfig",
                        R"({"data":[{"name":"q1","id":"q1","index":1},{"name":"q2","id":"q2","index":2},
        {"name":"ad1","id":"ad1","index":3,"group":"ad"}]})");
    std::vector<int32_t> indexes;
    for (const plyfold::QuestConfig* quest : Manager().questConfig.GetValues())
        indexes.push_back(quest->Index());
    EXPECT_EQ(indexes, (std::vector<int32_t>{1, 2, 3}));
    // q1 names no group in the JSON, so it shows the default that the record type sets.
    EXPECT_EQ(Manager().questConfig["q1"]->group, "default");
    EXPECT_EQ(Manager().questConfig["ad1"]->group, "ad");
}

TEST_F(GameConfigManagerTest, TheTuningRecordIsTheFirstRecordAndIsShared) {
    // The null ahead of "main" is passed over, so the first record is the first entry that exists,
    // not simply entry 0. "other" shows that later records are ignored.
    content_.WriteTable("GameFormulaConfig", R"({"data":[null,{"name":"main","id":"main","startCoin":"250",
        "gachaAnimalUpgradeCost":[1,2]},{"name":"other","id":"other","startCoin":"1"}]})");
    plyfold::GameFormulaConfig* formula = Manager().gameFormulaConfig();
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->id, "main");
    EXPECT_EQ(formula->startCoin.Value(), engine::BigInteger(250));
    EXPECT_EQ(formula->autoCollectTime, 10.0f) << "unset fields keep their defaults";

    formula->ratingPopupInterval = 3600;  // as remote configuration does at start-up
    // Getting the same pointer back matters because callers change the record in place; loading it
    // anew would lose the 3600 written above.
    EXPECT_EQ(Manager().gameFormulaConfig(), formula);
    EXPECT_EQ(Manager().gameFormulaConfig()->ratingPopupInterval, 3600);
}

// Remote configuration fills the shared tuning record by field name, parameters included.
TEST_F(GameConfigManagerTest, ConfigurationJsonOverwritesTheTuningRecordInPlace) {
    content_.WriteTable(
        "GameFormulaConfig",
        R"({"data":[{"name":"main","id":"main","startCoin":"250","ratingPopupInterval":60}]})");
    plyfold::GameFormulaConfig* formula = Manager().gameFormulaConfig();
    ASSERT_NE(formula, nullptr);
    // Only the fields named in the JSON change: startCoin goes from 250 to 1000, written as "1e3",
    // while ratingPopupInterval is not named and stays 60. The pointer taken before the call stays
    // valid, since the record is filled and not replaced.
    engine::json::Populate(R"({"startCoin":"1e3","autoCollectTime":4.5,"parameters":{ "boost" : 2 }})",
                           *formula, GameConfigManager::gameConfigSerializeSettings());
    EXPECT_EQ(Manager().gameFormulaConfig()->startCoin.Value(), engine::BigInteger(1000));
    EXPECT_EQ(Manager().gameFormulaConfig()->autoCollectTime, 4.5f);
    EXPECT_EQ(Manager().gameFormulaConfig()->ratingPopupInterval, 60);
    ASSERT_TRUE(formula->parameters.has_value());
    EXPECT_EQ(formula->parameters->stringPresentation, R"({"boost":2})");
    // The stored table had no parameters, so the dictionary must reflect text that arrived after
    // loading.
    EXPECT_EQ(formula->parameterDict().at("boost"), 2.0f);
}

TEST_F(GameConfigManagerTest, AMissingSingleRecordTableReachesTheReader) {
    EXPECT_THROW(Manager().gameFormulaConfig(), engine::IOException);
    EXPECT_THROW(Manager().appConfig(), engine::IOException);
    // The failure above is not remembered, so the file written now is read at the next call. An
    // object cannot be read as startCoin, which turns the missing-file error into a JSON error.
    content_.WriteTable("GameFormulaConfig", R"({"data":[{"name":"main","startCoin":{}}]})");
    EXPECT_THROW(Manager().gameFormulaConfig(), engine::json::JsonSerializationException);

    // A table without records is no error: the getter gives null, where a missing file throws.
    content_.WriteTable("AppConfig", R"({"data":[]})");
    EXPECT_EQ(Manager().appConfig(), nullptr);
    content_.WriteTable("AppConfig",
                        R"({"data":[{"name":"app","id":"app","tos_url":"https://example.com/t"}]})");
    ASSERT_NE(Manager().appConfig(), nullptr) << "an empty table is read again next time";
    EXPECT_EQ(Manager().appConfig()->tos_url, "https://example.com/t");
}
