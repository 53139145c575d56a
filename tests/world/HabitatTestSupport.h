#pragma once

// Shared pieces of the habitat, heart, statistics and material box tests: a headless engine on the
// manual clock with a fresh save over a fresh data folder and content tables of the tests' own,
// with round numbers so that every expected amount can be worked out by hand.

#include "data/GameSave.h"
#include "data/GameSaveManager.h"
#include "data/config/ConfigTestSupport.h"
#include "data/config/GameConfigManager.h"
#include "economy/AttrDouble.h"
#include "economy/AttributeEffect.h"
#include "economy/AttributeKeys.h"
#include "economy/AttributeSet.h"
#include "economy/Currency.h"
#include "economy/CurrencyManager.h"
#include "economy/PlyfoldWorld.h"
#include "engine/core/BigInteger.h"
#include "engine/platform/Platform.h"
#include "services/SorrelUtils.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "world/HabitatCurrencyGeneratorData.h"

#include <memory>
#include <ostream>
#include <string>

namespace engine {
// Readable amounts in failure messages.
inline void PrintTo(const BigInteger& value, std::ostream* os) { *os << value.ToString(); }
}  // namespace engine

namespace plyfold {
inline void PrintTo(const Currency& currency, std::ostream* os) {
    *os << (currency.type.empty() ? "(no key)" : currency.type) << " " << currency.value.ToString();
}
}  // namespace plyfold

namespace habitat_test {

inline constexpr const char* kCurrencies = R"({"data":[
  {"name":"COIN","id":"COIN","type":0,"prefix":"COIN"},
  {"name":"HEART","id":"HEART","type":0,"prefix":"HEART"},
  {"name":"GEM","id":"GEM","type":0,"prefix":"GEM"}]})";

// No start coins, one heart every second, never doubled, bubbles that collect themselves after
// 3 s, a box of two slots.
inline constexpr const char* kFormula = R"({"data":[{"name":"default","id":"default","startCoin":"0",
  "baseHeartIncome":1,"baseHeartIncomeInterval":1.0,"baseDoubleHeartChance":0.0,"autoCollectTime":3.0,
  "baseMaterialBoxSize":2,"baseMaxOfflineRewardTime":7200,"minOfflineRewardTime":60}]})";

// Growth factors of 1.0 keep income flat, so a payout is its base times the evolution
// multiplier; upgrade prices grow by 1.5 (exact in single precision) per level.
inline constexpr const char* kHabitats = R"({"data":[
  {"name":"habitat_meadow","id":"habitat_meadow","available":true,"index":1,"interval":2.0,
   "incomeType":"COIN","baseIncome":"10","incomeExponent":1.0,"unlockCost":"0","incomeUpgradeType":"COIN",
   "baseIncomeUpgradeCost":"100","incomeUpgradeExponent":1.5,"multiplierConfigId":"multiplier_meadow",
   "incomeMultiplierUpgradeType":"HEART","baseMultiplierUpgradeCost":"10","multiplierUpgradeExponent":2.0,
   "unlockRewardId":"","visualId":"habitat_visual_meadow"},
  {"name":"habitat_pond","id":"habitat_pond","available":true,"index":2,"interval":4.0,
   "incomeType":"COIN","baseIncome":"10","incomeExponent":1.0,"unlockCost":"250","incomeUpgradeType":"COIN",
   "baseIncomeUpgradeCost":"100","incomeUpgradeExponent":1.5,"multiplierConfigId":"multiplier_meadow",
   "incomeMultiplierUpgradeType":"HEART","baseMultiplierUpgradeCost":"20","multiplierUpgradeExponent":2.0,
   "unlockRewardId":"gem_5","visualId":"habitat_visual_pond"},
  {"name":"habitat_grove","id":"habitat_grove","available":true,"index":3,"interval":3.0,
   "incomeType":"COIN","baseIncome":"9","incomeExponent":1.0,"unlockCost":"1000","incomeUpgradeType":"COIN",
   "baseIncomeUpgradeCost":"400","incomeUpgradeExponent":1.5,"multiplierConfigId":"multiplier_grove",
   "incomeMultiplierUpgradeType":"HEART","baseMultiplierUpgradeCost":"40","multiplierUpgradeExponent":2.0,
   "unlockRewardId":"","visualId":"habitat_visual_grove"},
  {"name":"habitat_cliff","id":"habitat_cliff","available":false,"index":4,"interval":5.0,
   "incomeType":"COIN","baseIncome":"50","incomeExponent":1.0,"unlockCost":"5000","incomeUpgradeType":"COIN",
   "baseIncomeUpgradeCost":"900","incomeUpgradeExponent":1.5,"multiplierConfigId":"multiplier_meadow",
   "incomeMultiplierUpgradeType":"HEART","baseMultiplierUpgradeCost":"80","multiplierUpgradeExponent":2.0,
   "unlockRewardId":"","visualId":"habitat_visual_cliff"}]})";

inline constexpr const char* kMultipliers = R"({"data":[
  {"name":"multiplier_meadow","id":"multiplier_meadow","increment":[1.0,1.0],"multiplier":[1.0,2.0,3.0]},
  {"name":"multiplier_grove","id":"multiplier_grove","increment":[0.2],"multiplier":[1.0,1.2]}]})";

inline constexpr const char* kVisuals = R"({"data":[
  {"name":"habitat_visual_meadow","id":"habitat_visual_meadow","islandId":"island_spring","assetId":"habitat_meadow","islandIndex":1},
  {"name":"habitat_visual_pond","id":"habitat_visual_pond","islandId":"island_spring","assetId":"habitat_pond","islandIndex":2},
  {"name":"habitat_visual_grove","id":"habitat_visual_grove","islandId":"island_summer","assetId":"habitat_grove","islandIndex":1},
  {"name":"habitat_visual_cliff","id":"habitat_visual_cliff","islandId":"island_summer","assetId":"habitat_cliff","islandIndex":2}]})";

inline constexpr const char* kIslands = R"({"data":[
  {"name":"island_spring","id":"island_spring","templatePath":"Island/island_spring","index":1,"boxId":"box_meadowlands"},
  {"name":"island_summer","id":"island_summer","templatePath":"Island/island_summer","index":2,"boxId":"box_meadowlands"}]})";

inline constexpr const char* kRewards = R"({"data":[
  {"name":"gem_5","id":"gem_5","type":"Currency","metadataString":"GEM","quantity":"5"}]})";

inline constexpr const char* kDecorations = R"({"data":[
  {"name":"deco_flowerpot","id":"deco_flowerpot","type":"Habitat","maxCount":5},
  {"name":"deco_lantern","id":"deco_lantern","type":"Habitat","maxCount":5}]})";

// A headless engine with a fresh save manager over a fresh data folder and the tables above;
// tests replace a table with Table() before they first reach a manager.
class HabitatTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Platform::SetPersistentDataPath(dir.path());
        plyfold::GameSaveManager::ResetInstanceForTests();
        plyfold::GameConfigManager::ResetInstanceForTests();
        content.WriteTable("CurrencyConfig", kCurrencies);
        content.WriteTable("GameFormulaConfig", kFormula);
        content.WriteTable("HabitatConfig", kHabitats);
        content.WriteTable("HabitatMultiplierConfig", kMultipliers);
        content.WriteTable("HabitatVisualConfig", kVisuals);
        content.WriteTable("IslandConfig", kIslands);
        content.WriteTable("VirtualItemConfig", kRewards);
        content.WriteTable("DecoConfig", kDecorations);
        for (const char* empty : {"AttributeEffectConfig", "UnlockConditionConfig", "PlyfoldAnimalConfig", "ItemConfig",
                                  "ItemTypeConfig", "MaterialBoxConfig", "RecipeConfig", "GachaAnimalEffectLevelTableConfig"})
            Table(empty, "");
    }
    void TearDown() override {
        // The scene's managers go with the engine; the plain services after them.
        EngineTest::TearDown();
        plyfold::GameSaveManager::ResetInstanceForTests();
        plyfold::GameConfigManager::ResetInstanceForTests();
    }

    // Replaces a table with the given records (the inside of its "data" array).
    void Table(const std::string& recordType, const std::string& records) {
        content.WriteTable(recordType, "{\"data\":[" + records + "]}");
        plyfold::GameConfigManager::ResetInstanceForTests();
    }

    static plyfold::GameSave& save() { return *plyfold::GameSaveManager::Instance().gameSave; }
    static plyfold::CurrencyManager& wallet() { return *plyfold::CurrencyManager::Instance(); }
    static engine::BigInteger Balance(const std::string& key) { return wallet().GetCurrency(key)->Value(); }
    static void SetBalance(const std::string& key, long long amount) {
        wallet().GetCurrency(key)->SetValue(engine::BigInteger(amount));
    }

    // A saved record with these levels (not yet in the save).
    static std::shared_ptr<plyfold::HabitatCurrencyGeneratorData> Record(const std::string& id, int incomeLevel = 1,
                                                                          int evolutionLevel = 0) {
        auto record = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
        record->configId = id;
        record->incomeLevel.SetValue(incomeLevel);
        record->incomeMultiplierLevel.SetValue(evolutionLevel);
        return record;
    }
    // Puts an owned habitat into the save, as a loaded save holds it.
    static std::shared_ptr<plyfold::HabitatCurrencyGeneratorData> Own(const std::string& id, int incomeLevel = 1,
                                                                       int evolutionLevel = 0) {
        auto record = Record(id, incomeLevel, evolutionLevel);
        save().habitatData.habitats.Add(id, record);
        return record;
    }

    // Sets the base value of a global attribute ("HabitatUpgradeCost", "DoubleHeartChance").
    static void SetGlobal(const std::string& key, double value) {
        plyfold::PlyfoldWorld::Instance()->globalAttributes.Get<plyfold::AttrDouble>(key)->SetBaseValue(value);
    }

    testing_support::TempDir dir{"plyfold-habitats"};
    config_test::ContentFolder content;
    plyfold::AnalyticsRecorder analytics;
};

// An effect with a plain strength of its own, aimed at one attribute.
inline std::shared_ptr<plyfold::AttributeEffect> Effect(const std::string& attribute,
                                                        plyfold::AttributeEffectOperation operation, double value,
                                                        const std::string& tag = "test") {
    auto strength = std::make_shared<plyfold::AttrDouble>();
    strength->SetBaseValue(value);
    plyfold::AttributeSet parameters;
    parameters.Set(plyfold::AttributeKeys::AttributeEffect::Value, strength);
    return std::make_shared<plyfold::AttributeEffect>(tag, attribute, operation,
                                                      plyfold::AttributeEffectTargetingType::HabitatAll, "",
                                                      std::move(parameters), plyfold::AttributeEffectType::Single);
}

}  // namespace habitat_test
