#pragma once

#include "data/GameSaveManager.h"
#include "data/config/ConfigTestSupport.h"
#include "data/config/GameConfigManager.h"
#include "economy/CurrencyManager.h"
#include "engine/core/BigInteger.h"
#include "engine/platform/Platform.h"
#include "services/SorrelUtils.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <filesystem>
#include <string>

namespace commerce_test {

// The currencies every commerce test knows: normal ones carry their own id as prefix, tickets and
// cards are families of keys.
inline constexpr const char* kCurrencies = R"({"data":[
  {"name":"PLYFOLD_CARD","id":"PLYFOLD_CARD","type":1,"prefix":"card_"},
  {"name":"TICKET","id":"TICKET","type":4,"prefix":"ticket_"},
  {"name":"COIN","id":"COIN","type":0,"prefix":"COIN"},
  {"name":"HEART","id":"HEART","type":0,"prefix":"HEART"},
  {"name":"GEM","id":"GEM","type":0,"prefix":"GEM"},
  {"name":"ADCOUPON","id":"ADCOUPON","type":0,"prefix":"ADCOUPON"},
  {"name":"RESEARCHPOINT","id":"RESEARCHPOINT","type":0,"prefix":"RESEARCHPOINT"}]})";

inline constexpr const char* kFormula = R"({"data":[{"name":"default","id":"default","startCoin":"0",
  "researchMaxTier":5,"researchTierUpgradeCost":100,"researchTierUpgradeCostType":"RESEARCHPOINT"}]})";

// A headless engine on the manual clock with a fresh save in a fresh data folder, configuration
// tables of the test's own, and every analytics event recorded.
class CommerceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousDataPath_ = engine::Platform::PersistentDataPath();
        engine::Platform::SetPersistentDataPath(dataDir.path());
        plyfold::GameConfigManager::ResetInstanceForTests();
        plyfold::GameSaveManager::ResetInstanceForTests();
        content.WriteTable("CurrencyConfig", kCurrencies);
        content.WriteTable("GameFormulaConfig", kFormula);
    }
    void TearDown() override {
        plyfold::GameSaveManager::ResetInstanceForTests();
        plyfold::GameConfigManager::ResetInstanceForTests();
        EngineTest::TearDown();
        engine::Platform::SetPersistentDataPath(previousDataPath_);
    }

    static plyfold::CurrencyManager& wallet() { return *plyfold::CurrencyManager::Instance(); }
    static engine::BigInteger Balance(const std::string& key) { return wallet().GetCurrency(key)->Value(); }
    static void SetBalance(const std::string& key, long long amount) {
        wallet().GetCurrency(key)->SetValue(engine::BigInteger(amount));
    }
    static plyfold::GameSave& save() { return *plyfold::GameSaveManager::Instance().gameSave; }

    // What a restart finds: the save manager is dropped without saving (a crash) and the record is
    // read back from the save file.
    static plyfold::GameSave& ReloadAfterCrash() {
        plyfold::GameSaveManager::ResetInstanceForTests();
        return save();
    }

    testing_support::TempDir dataDir;
    config_test::ContentFolder content;
    plyfold::AnalyticsRecorder analytics;

private:
    std::filesystem::path previousDataPath_;
};

}  // namespace commerce_test
