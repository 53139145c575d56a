/*
 * Provides the tables and the fixture that the economy tests share. SetUp gives the test its own
 * save folder, drops the configuration and save singletons and then writes the tables, so the
 * managers start from known data when first used. The helpers reach the wallet and the save
 * through those singletons, and derived fixtures may replace a table after the base SetUp has run.
 */
#pragma once

#include "data/GameSaveManager.h"
#include "data/config/ConfigTestSupport.h"
#include "data/config/GameConfigManager.h"
#include "economy/CurrencyManager.h"
#include "engine/core/BigInteger.h"
#include "engine/platform/Platform.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <string>

namespace economy_test {

// Currencies as the game's table lists them: the normal ones carry their own id as prefix, so
// that a key finds its record; cards and tickets are families of keys.
inline constexpr const char* kCurrencies = R"({"data":[
  {"name":"PLYFOLD_CARD","id":"PLYFOLD_CARD","type":1,"prefix":"card_"},
  {"name":"TICKET","id":"TICKET","type":4,"prefix":"ticket_"},
  {"name":"COIN","id":"COIN","type":0,"prefix":"COIN"},
  {"name":"HEART","id":"HEART","type":0,"prefix":"HEART"},
  {"name":"GEM","id":"GEM","type":0,"prefix":"GEM"},
  {"name":"ADCOUPON","id":"ADCOUPON","type":0,"prefix":"ADCOUPON"},
  {"name":"RESEARCHPOINT","id":"RESEARCHPOINT","type":0,"prefix":"RESEARCHPOINT"},
  {"name":"wood","id":"wood","type":2,"prefix":"material_"}]})";

// The upgrade costs are indexed by the animal's level: 10 at level 0, 20 at level 1, 50 at level 2
// and nothing beyond.
inline constexpr const char* kFormula = R"({"data":[{"name":"default","id":"default","startCoin":"500",
  "baseNormalAnimalCost":"100","gachaAnimalUpgradeCost":[10,20,50]}]})";

// A gacha animal's cards go by the animalId parameter, not by its own id: crane_gold is upgraded
// with the balance of card_crane.
inline constexpr const char* kAnimals = R"({"data":[
  {"name":"paper_cat","id":"paper_cat","type":"Normal","costType":"Normal"},
  {"name":"paper_dog","id":"paper_dog","type":"Normal","costType":"Normal"},
  {"name":"koi_special","id":"koi_special","type":"Special","costType":"Special"},
  {"name":"lantern_event","id":"lantern_event","type":"Event","costType":"Fixed"},
  {"name":"crane_gold","id":"crane_gold","type":"Gacha","costType":"Card","parameters":{"animalId":"crane"}},
  {"name":"crane_silver","id":"crane_silver","type":"Gacha","costType":"Card","parameters":{"animalId":"crane_s"}}]})";

// A bundle's metadataString is itself JSON, hence the escaped quotes. Bundles nest: the contents
// of bundle_big add up to 200 coins and 10 gems, 100 of the coins coming from bundle_starter.
inline constexpr const char* kRewards = R"({"data":[
  {"name":"coin_100","id":"coin_100","type":"Currency","metadataString":"COIN","quantity":"100"},
  {"name":"gem_10","id":"gem_10","type":"Currency","metadataString":"GEM","quantity":"10"},
  {"name":"nothing","id":"nothing","type":"None","quantity":"1"},
  {"name":"bundle_starter","id":"bundle_starter","type":"Bundle","quantity":"1",
   "metadataString":"{\"contents\":[\"coin_100\",\"gem_10\"]}"},
  {"name":"bundle_big","id":"bundle_big","type":"Bundle","quantity":"1",
   "metadataString":"{\"contents\":[\"bundle_starter\",\"nothing\",\"coin_100\"]}"},
  {"name":"bundle_empty","id":"bundle_empty","type":"Bundle","quantity":"1","metadataString":"{\"contents\":[]}"}]})";

// A headless engine with a fresh save in a folder of its own and configuration tables of the
// test's own.
class EconomyTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Platform::SetPersistentDataPath(saveFolder.path());
        // Both managers outlive a single test, so they are dropped here. A test that rewrites a
        // table after the configuration has been read must reset it again.
        plyfold::GameConfigManager::ResetInstanceForTests();
        plyfold::GameSaveManager::ResetInstanceForTests();
        content.WriteTable("CurrencyConfig", kCurrencies);
        content.WriteTable("GameFormulaConfig", kFormula);
        content.WriteTable("PlyfoldAnimalConfig", kAnimals);
        content.WriteTable("VirtualItemConfig", kRewards);
    }
    void TearDown() override {
        plyfold::GameSaveManager::ResetInstanceForTests();
        plyfold::GameConfigManager::ResetInstanceForTests();
        EngineTest::TearDown();
    }

    static plyfold::CurrencyManager& wallet() { return *plyfold::CurrencyManager::Instance(); }
    // Asking for an unseen key creates it at zero, so even a read adds an entry to the save.
    static engine::BigInteger Balance(const std::string& key) { return wallet().GetCurrency(key)->Value(); }
    // Sets the stored value directly, so the wallet does not publish the key.
    static void SetBalance(const std::string& key, long long amount) {
        wallet().GetCurrency(key)->SetValue(engine::BigInteger(amount));
    }
    // Looked up on each call, because a reset drops the manager that an earlier reference came
    // from.
    static plyfold::GameSave& save() { return *plyfold::GameSaveManager::Instance().gameSave; }

    // As a member, the folder outlives TearDown and still exists while the managers are being
    // reset.
    testing_support::TempDir saveFolder;
    config_test::ContentFolder content;
};

}  // namespace economy_test
