/*
 * Gives animal tests a small, fixed game world: JSON tables for a handful of kinds and a fixture
 * that puts them in place of the real content. The tables refer to each other by id, so an id
 * changed in one has to be changed in the others. For each test the fixture points the engine at a
 * new save folder, drops the config and save managers and writes the tables, so the managers start
 * from this data when next used. Its helpers then set balances, place owned animals or reload the
 * save from disk.
 */
#pragma once

#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalManager.h"
#include "data/GameSave.h"
#include "data/GameSaveManager.h"
#include "data/config/ConfigTestSupport.h"
#include "data/config/GameConfigManager.h"
#include "economy/CurrencyManager.h"
#include "engine/core/BigInteger.h"
#include "engine/platform/Platform.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <memory>
#include <string>

namespace animal_test {

// A small roster: two Normal kinds, one of each other category, a fixed and a merge price, a
// locked kind and a gacha kind whose level table is shorter than its price list.
inline constexpr const char* kAnimals = R"({"data":[
  {"name":"paper_cat","id":"paper_cat","index":1,"visualId":"cat_look","type":"Normal","costType":"Normal",
   "effectId":"cat_income"},
  {"name":"paper_dog","id":"paper_dog","index":2,"visualId":"dog_look","type":"Normal","costType":"Normal",
   "habitatId":"habitat_pond"},
  {"name":"koi_special","id":"koi_special","index":3,"visualId":"koi_look","type":"Special","costType":"Special"},
  {"name":"lantern_event","id":"lantern_event","index":4,"visualId":"lantern_look","type":"Event","costType":"Fixed",
   "parameters":{"type":"GEM","value":"30"}},
  {"name":"fox_merge","id":"fox_merge","index":5,"visualId":"fox_look","type":"Event","costType":"Merge",
   "parameters":{"animalId":"paper_cat","count":2}},
  {"name":"crane_gold","id":"crane_gold","index":6,"visualId":"crane_look","type":"Gacha","costType":"Card",
   "effectId":"crane_levels","parameters":{"animalId":"crane"}},
  {"name":"owl_locked","id":"owl_locked","index":7,"visualId":"owl_look","type":"Normal","costType":"Free",
   "unlockId":"never"}]})";

// Only three of the seven kinds have a row here; the visual ids of koi_special, lantern_event,
// fox_merge and owl_locked lead to no entry. Only the cat has a group and an icon render id.
inline constexpr const char* kVisuals = R"({"data":[
  {"name":"cat_look","id":"cat_look","templatePath":"animals/paper_cat","groupId":"land","assetId":"cat",
   "iconRenderId":"cat_icon","interactionId":"small"},
  {"name":"dog_look","id":"dog_look","templatePath":"animals/paper_dog","assetId":"dog","interactionId":"small"},
  {"name":"crane_look","id":"crane_look","templatePath":"animals/crane","assetId":"crane","interactionId":"bird"}]})";

// The card currency is the one row with type 1 and a prefix that differs from its id. The ids are
// also the keys for SetBalance and Balance.
inline constexpr const char* kCurrencies = R"({"data":[
  {"name":"PLYFOLD_CARD","id":"PLYFOLD_CARD","type":1,"prefix":"card_"},
  {"name":"COIN","id":"COIN","type":0,"prefix":"COIN"},
  {"name":"HEART","id":"HEART","type":0,"prefix":"HEART"},
  {"name":"GEM","id":"GEM","type":0,"prefix":"GEM"}]})";

// Card prices for levels 0..4; the level table below only reaches level 3.
inline constexpr const char* kFormula = R"({"data":[{"name":"default","id":"default","startCoin":"0",
  "baseNormalAnimalCost":"100","gachaAnimalUpgradeCost":[10,20,50,80,120],"autoCollectTime":0.9}]})";

// Covers both forms of an effect: the cat's is a plain value, while the crane's names a level
// table.
inline constexpr const char* kEffects = R"({"data":[
  {"name":"cat_income","id":"cat_income","attribute":"Income","operation":"Add","value":1},
  {"name":"crane_levels","id":"crane_levels","attribute":"Income","operation":"AdditiveMultiplier","value":1,
   "levelTableId":"crane_table"}]})";

// The two lists run side by side with three entries each, against five upgrade prices in the
// formula table.
inline constexpr const char* kLevelTables = R"({"data":[
  {"name":"crane_table","id":"crane_table","effects":[0.1,0.2,0.3],"animalCount":[1,1,2]}]})";

// The unlockId of owl_locked points to this row.
inline constexpr const char* kConditions = R"({"data":[
  {"name":"never","id":"never","type":14,"targetId":"","target":0}]})";

// A headless engine with a fresh save in a folder of its own and the small roster above.
class AnimalTest : public testing_support::EngineTest {
protected:
    // The save path is set before the save manager is dropped, so that the next one made looks in
    // the new folder. The tables are written before the test body runs and asks a manager for
    // them.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Platform::SetPersistentDataPath(saveFolder.path());
        plyfold::GameConfigManager::ResetInstanceForTests();
        plyfold::GameSaveManager::ResetInstanceForTests();
        content.WriteTable("CurrencyConfig", kCurrencies);
        content.WriteTable("GameFormulaConfig", kFormula);
        content.WriteTable("PlyfoldAnimalConfig", kAnimals);
        content.WriteTable("PlyfoldAnimalVisualConfig", kVisuals);
        content.WriteTable("AttributeEffectConfig", kEffects);
        content.WriteTable("GachaAnimalEffectLevelTableConfig", kLevelTables);
        content.WriteTable("UnlockConditionConfig", kConditions);
    }
    // The managers go while the engine is still up, and the next test does not inherit this one's
    // save or tables.
    void TearDown() override {
        plyfold::GameSaveManager::ResetInstanceForTests();
        plyfold::GameConfigManager::ResetInstanceForTests();
        EngineTest::TearDown();
    }

    static plyfold::PlyfoldAnimalManager& roster() { return *plyfold::PlyfoldAnimalManager::Instance(); }
    static plyfold::GameSave& save() { return *plyfold::GameSaveManager::Instance().gameSave; }
    // Drops the loaded save, so the next access reads what was last written to disk.
    static plyfold::GameSave& ReloadSave() {
        // Changes not yet written to disk are lost here, and references taken from save() before
        // this call must not be used after it.
        plyfold::GameSaveManager::ResetInstanceForTests();
        return save();
    }
    // Replaces the balance instead of adding to it. The key must be the id of a currency in the
    // table, such as GEM, since the result of the lookup is used unchecked.
    static void SetBalance(const std::string& key, long long amount) {
        plyfold::CurrencyManager::Instance()->GetCurrency(key)->SetValue(engine::BigInteger(amount));
    }
    static engine::BigInteger Balance(const std::string& key) {
        return plyfold::CurrencyManager::Instance()->GetCurrency(key)->Value();
    }
    // Puts the record straight into the owned animals, so no price is paid and no unlock is asked
    // for. Own("paper_cat", 2), for example, gives just the count that fox_merge names in its
    // parameters.
    static std::shared_ptr<plyfold::PlyfoldAnimalData> Own(const std::string& id, int count, int level = 1) {
        auto data = std::make_shared<plyfold::PlyfoldAnimalData>(id);
        data->count.SetValue(count);
        data->level.SetValue(level);
        plyfold::PlyfoldAnimalManager::animals().Set(id, data);
        return data;
    }

    // A new fixture object is made for each test and destroyed after TearDown, so the folder
    // outlives the managers that use it.
    testing_support::TempDir saveFolder;
    config_test::ContentFolder content;
};

}  // namespace animal_test
