/*
 * Guards the content files that ship with the game more than the code that reads them. Each test
 * starts from a reset manager, loads the real tables and looks for mistakes that a successful load
 * would let pass, such as a name that differs from its id, quests out of order or a condition id
 * without a record. Tables whose load fails read as empty, so the tests check that there is
 * something to look at before they trust a loop.
 */
#include <gtest/gtest.h>

#include "animals/config/PlyfoldAnimalConfig.h"
#include "data/config/ConfigAssetReader.h"
#include "data/config/GameConfigManager.h"
#include "data/config/IndexedDataAsset.h"
#include "economy/config/AchievementConfig.h"
#include "economy/config/EventMissionConfig.h"
#include "economy/config/PowerupRewardConfig.h"
#include "economy/config/QuestConfig.h"
#include "economy/config/ShopPackageConfig.h"
#include "economy/config/UnlockConditionConfig.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "modes/config/ScratchTicketConfig.h"
#include "world/config/CollectableConfig.h"
#include "world/config/ExplorationAreaConfig.h"
#include "world/config/ExplorationOptionConfig.h"
#include "world/config/MaterialBoxConfig.h"

#include <string>
#include <utility>
#include <vector>

using plyfold::GameConfigManager;

namespace {

// The content that ships in content/GameData, read as the game reads it.
class ShippedContentTest : public testing::Test {
protected:
    // The manager is shared by the whole process, so tables that an earlier test loaded from a
    // folder of its own would otherwise still be held.
    ShippedContentTest() { GameConfigManager::ResetInstanceForTests(); }
    ~ShippedContentTest() override { GameConfigManager::ResetInstanceForTests(); }

    template <class T>
    void ExpectConsistent(plyfold::LazyGameConfig<T>& table) {
        // GetDict sets off the load. A failed ASSERT leaves only this helper, so a table that
        // cannot load is reported and the calling test goes on to the next one.
        ASSERT_NE(table.GetDict(), nullptr) << table.TypeName();
        // The map is keyed by the stored name while callers look records up by id, so a record
        // whose two differ would not be found under its id.
        for (const auto& [name, record] : *table.GetDict()) {
            EXPECT_EQ(name, record->id) << table.TypeName() << ": a record's stored name must be its id";
        }
    }

    engine::LogCapture log_;
};

}  // namespace

TEST_F(ShippedContentTest, EveryTableLoadsAndKeysItsRecordsByTheirIds) {
    GameConfigManager& m = GameConfigManager::Instance();
    // Nothing here lists the manager's tables by itself: a new table is covered only once it has a
    // line of its own.
    ExpectConsistent(m.habitatConfig);
    ExpectConsistent(m.habitatVisualConfig);
    ExpectConsistent(m.habitatMultiplierConfig);
    ExpectConsistent(m.plyfoldAnimalConfig);
    ExpectConsistent(m.plyfoldAnimalVisualConfig);
    ExpectConsistent(m.attributeEffectConfig);
    ExpectConsistent(m.gachaAnimalEffectLevelTableConfig);
    ExpectConsistent(m.unlockConditionConfig);
    ExpectConsistent(m.researchConfig);
    ExpectConsistent(m.researchSequenceConfig);
    ExpectConsistent(m.gachaConfig);
    ExpectConsistent(m.gachaPullConfig);
    ExpectConsistent(m.currencyConfig);
    ExpectConsistent(m.powerupRewardConfig);
    ExpectConsistent(m.achievementConfig);
    ExpectConsistent(m.questConfig);
    ExpectConsistent(m.itemConfig);
    ExpectConsistent(m.itemTypeConfig);
    ExpectConsistent(m.recipeConfig);
    ExpectConsistent(m.decoConfig);
    ExpectConsistent(m.materialBoxConfig);
    ExpectConsistent(m.shopPackageConfig);
    ExpectConsistent(m.iapConfig);
    ExpectConsistent(m.shopPackageVisualSetupConfig);
    ExpectConsistent(m.virtualItemConfig);
    ExpectConsistent(m.interactableConfig);
    ExpectConsistent(m.interactionConfig);
    ExpectConsistent(m.islandConfig);
    ExpectConsistent(m.boxConfig);
    ExpectConsistent(m.dailyRewardConfig);
    ExpectConsistent(m.eventMissionConfig);
    ExpectConsistent(m.explorationConfig);
    ExpectConsistent(m.explorationOptionConfig);
    ExpectConsistent(m.explorationAnimalLevelTableConfig);
    ExpectConsistent(m.paintToolConfig);
    ExpectConsistent(m.animalEquipmentConfig);
    ExpectConsistent(m.collectableConfig);
    ExpectConsistent(m.scratchTicketConfig);
    // Catches messages from tables that loaded and passed the key check but still had something to
    // report.
    EXPECT_TRUE(log_.Messages().empty());
}

TEST_F(ShippedContentTest, TheSingleRecordsAreThere) {
    GameConfigManager& m = GameConfigManager::Instance();
    ASSERT_NE(m.gameFormulaConfig(), nullptr);
    EXPECT_GT(m.gameFormulaConfig()->startCoin.Value(), engine::BigInteger(0));
    // The getter gives null for a table without records, so this has to stop the test before the
    // fields are used.
    ASSERT_NE(m.appConfig(), nullptr);
    // Only the start of each address is compared; no request is made.
    for (const std::string* url :
         {&m.appConfig()->tos_url, &m.appConfig()->privacy_url, &m.appConfig()->support_url})
        EXPECT_TRUE(url->starts_with("https://")) << *url;
}

// Only the import step sorts the quest table; what ships must already be in that order.
TEST_F(ShippedContentTest, TheQuestTableIsStoredInIndexOrder) {
    plyfold::QuestConfigAsset asset;
    // The resource path leaves out the .json ending that the file has on disk. Reading the asset
    // directly gives the list as stored, before a map is built from it.
    auto text = engine::Resources::LoadText("GameData/QuestConfig/QuestConfigAsset");
    ASSERT_TRUE(text.has_value());
    plyfold::ConfigAssetReader::Read(*text, asset);
    // The records are compared by address. `asset.data` goes on owning them through the import, so
    // the two lists differ if a record has moved.
    std::vector<const plyfold::QuestConfig*> stored;
    for (const auto& quest : asset.data) stored.push_back(quest.get());
    // Import is run on the same asset, which makes its result the order the file should already
    // have. A quest stored with index 5 ahead of one with index 4 would change places here.
    asset.OnImported();
    std::vector<const plyfold::QuestConfig*> imported;
    for (const auto& quest : asset.data) imported.push_back(quest.get());
    EXPECT_EQ(stored, imported);
}

// A condition id that names no record reads as met almost everywhere (a missing condition counts
// as met), so a typo opens a gate for good instead of failing: every id the tables name exists.
TEST_F(ShippedContentTest, EveryConditionARecordNamesExists) {
    GameConfigManager& m = GameConfigManager::Instance();
    std::vector<std::pair<std::string, std::string>> named;  // (who names it, condition id)
    auto name = [&](const std::string& who, const std::string& id) {
        // An empty id means that the record has no condition, so there is nothing to look up.
        if (!id.empty()) named.emplace_back(who, id);
    };
    // The tables do not agree on the field's name: it is unlockId, packageConditionId or
    // unlockConditionId. A table that gains a condition field needs its own line here.
    for (const auto& r : m.plyfoldAnimalConfig) name(r.id, r.unlockId);
    for (const auto& r : m.questConfig) name(r.id, r.unlockId);
    for (const auto& r : m.achievementConfig) name(r.id, r.unlockId);
    for (const auto& r : m.eventMissionConfig) name(r.id, r.unlockId);
    for (const auto& r : m.collectableConfig) name(r.id, r.unlockId);
    for (const auto& r : m.explorationConfig) name(r.id, r.unlockId);
    for (const auto& r : m.explorationOptionConfig) name(r.id, r.unlockId);
    for (const auto& r : m.materialBoxConfig) name(r.id, r.unlockId);
    for (const auto& r : m.shopPackageConfig) name(r.id, r.packageConditionId);
    for (const auto& r : m.powerupRewardConfig) name(r.id, r.unlockConditionId);
    for (const auto& r : m.scratchTicketConfig) name(r.id, r.unlockConditionId);
    // Composite conditions name further conditions, and a typo can sit in that list as well. Since
    // this loop goes through the whole condition table, composites inside composites are covered
    // without recursion.
    for (const auto& r : m.unlockConditionConfig)
        for (const std::string& member : r.compositeIds) name(r.id, member);
    // Tables that failed to load walk as empty, and the loop below would then pass without
    // checking a single id.
    ASSERT_FALSE(named.empty());
    for (const auto& [who, id] : named) EXPECT_NE(m.unlockConditionConfig[id], nullptr) << who << " names " << id;
}
