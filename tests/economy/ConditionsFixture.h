/*
 * Gives tests of unlock conditions a small game world whose configuration they control. Conditions
 * are turned into JSON, written to a content folder and then looked up through the configuration
 * manager, while owned habitats and counters go straight into the save. The configuration and
 * localization managers are singletons that outlive a test, so they are reset before the tables
 * are written and again at the end.
 */
#pragma once

#include "EconomyFixture.h"
#include "data/config/ConfigTestSupport.h"

#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "economy/UnlockConditionManager.h"
#include "economy/config/UnlockConditionOperation.h"
#include "economy/config/UnlockConditionType.h"
#include "engine/core/BigInteger.h"
#include "engine/core/EnumInfo.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/PlyfoldHabitatManager.h"

#include <memory>
#include <string>
#include <vector>

namespace economy_testing {

// One condition record of the test content.
struct Condition {
    std::string id;
    plyfold::UnlockConditionType type = plyfold::UnlockConditionType::HabitatLevel;
    std::string targetId;
    long target = 0;
    plyfold::UnlockConditionOperation operation = plyfold::UnlockConditionOperation::GreaterOrEqual;
    std::vector<std::string> compositeIds;
    bool free = false;
    long subTarget = 0;

    // The member list sets every field, so the defaults here decide and those at the fields must
    // be kept equal to them. The constructor is not explicit, which lets a test list conditions in
    // plain braces.
    Condition(std::string id_, plyfold::UnlockConditionType type_, std::string targetId_ = {}, long target_ = 0,
              plyfold::UnlockConditionOperation operation_ = plyfold::UnlockConditionOperation::GreaterOrEqual,
              std::vector<std::string> compositeIds_ = {}, bool free_ = false, long subTarget_ = 0)
        : id(std::move(id_)),
          type(type_),
          targetId(std::move(targetId_)),
          target(target_),
          operation(operation_),
          compositeIds(std::move(compositeIds_)),
          free(free_),
          subTarget(subTarget_) {}
};

// The economy fixture with a content folder of its own: two habitats (the first with its look), three
// animals and the exploration level table, plus the conditions each test writes before its first lookup.
class ConditionsTest : public EconomyTest {
protected:
    // The base fixture comes first, then the resets, then the tables. Resetting after a lookup had
    // begun would leave a test with records of an earlier configuration.
    void SetUp() override {
        EconomyTest::SetUp();
        plyfold::GameConfigManager::ResetInstanceForTests();
        plyfold::LocalizationManager::ResetInstanceForTests();
        content.WriteTable("HabitatConfig", R"({"data": [
            {"name": "habitat_meadow", "id": "habitat_meadow", "available": true, "index": 1,
             "unlockCost": 500, "incomeUpgradeType": "COIN", "baseIncomeUpgradeCost": 100,
             "incomeUpgradeExponent": 1.0, "visualId": "visual_meadow"},
            {"name": "habitat_pond", "id": "habitat_pond", "available": true, "index": 2,
             "unlockCost": 5000, "incomeUpgradeType": "COIN", "baseIncomeUpgradeCost": 1000,
             "incomeUpgradeExponent": 1.0}]})");
        content.WriteTable("HabitatVisualConfig",
                           R"({"data": [{"name": "visual_meadow", "id": "visual_meadow", "islandIndex": 1}]})");
        content.WriteTable("GameFormulaConfig", R"({"data": [{"name": "default", "id": "default", "startCoin": 100,
            "baseNormalAnimalCost": 100}]})");
        content.WriteTable("PlyfoldAnimalConfig", R"({"data": [
            {"name": "plyfold1", "id": "plyfold1", "type": 1},
            {"name": "plyfold2", "id": "plyfold2", "type": 1},
            {"name": "plyfold_star", "id": "plyfold_star", "type": 2}]})");
        content.WriteTable("ExplorationAnimalLevelTableConfig",
                           R"({"data": [{"name": "default", "id": "default", "exp": [0, 100, 300]}]})");
        // An empty condition table gives lookups something to read in tests that write no
        // conditions of their own.
        WriteConditions({});
    }
    // Drops the managers before the base fixture ends and before the content folder goes, so a
    // later test does not start with configuration read from here.
    void TearDown() override {
        plyfold::GameConfigManager::ResetInstanceForTests();
        plyfold::LocalizationManager::ResetInstanceForTests();
        EconomyTest::TearDown();
    }

    // Replaces the condition table; call before the first lookup of a condition.
    void WriteConditions(const std::vector<Condition>& conditions) {
        // Texts are joined in without escaping, so ids and target ids must not contain quotes or
        // backslashes. Each id also serves as the record's name.
        std::string json = R"({"data": [)";
        for (size_t i = 0; i < conditions.size(); ++i) {
            const Condition& c = conditions[i];
            // The comma goes before each record but the first, as JSON allows none after the last.
            if (i > 0) json += ",";
            // Type and operation are written as their enum numbers, so renumbering either enum
            // changes what these tables say.
            json += R"({"name": ")" + c.id + R"(", "id": ")" + c.id + R"(", "type": )" +
                    std::to_string(static_cast<int>(c.type)) + R"(, "targetId": ")" + c.targetId +
                    R"(", "target": )" + std::to_string(c.target) + R"(, "subTarget": )" +
                    std::to_string(c.subTarget) + R"(, "operation": )" +
                    std::to_string(static_cast<int>(c.operation)) + R"(, "free": )" + (c.free ? "true" : "false") +
                    R"(, "compositeIds": [)";
            // Two ids a and b come out as "a","b"; an empty list leaves the brackets empty.
            for (size_t m = 0; m < c.compositeIds.size(); ++m)
                json += (m > 0 ? ",\"" : "\"") + c.compositeIds[m] + "\"";
            json += "]}";
        }
        json += "]}";
        content.WriteTable("UnlockConditionConfig", json);
        // Clears the conditions held by the configuration manager, so that the next lookup does
        // not answer from the table written before.
        plyfold::GameConfigManager::Instance().unlockConditionConfig.Clear();
    }

    plyfold::UnlockConditionManager& conditions() { return *plyfold::UnlockConditionManager::Instance(); }
    const plyfold::UnlockConditionConfig* Config(const std::string& id) {
        return plyfold::GameConfigManager::Instance().unlockConditionConfig[id];
    }

    // An owned habitat, added as an unlock adds it.
    std::shared_ptr<plyfold::HabitatCurrencyGeneratorData> OwnHabitat(const std::string& id, int32_t level,
                                                                       int32_t evoLevel = 0) {
        // The levels are filled in before the record enters the save, so it is complete from the
        // moment it can be found there.
        auto record = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
        record->configId = id;
        record->incomeLevel.SetValue(level);
        record->incomeMultiplierLevel.SetValue(evoLevel);
        save().habitatData.habitats.Set(id, record);
        return record;
    }

    // The counter of a record key in a system, or none.
    const engine::BigInteger* Counter(const std::string& system, plyfold::UnlockConditionType type) {
        // Two steps: the map of the system, then the key inside it. An absent system and an empty
        // map pointer both give null, and looking does not create a record.
        auto* map = save().unlockConditionRecord.records.find(system);
        if (!map || !*map) return nullptr;
        return (*map)->Find(plyfold::UnlockConditionManager::GetRecordKey(system, type));
    }
    long CounterValue(const std::string& system, plyfold::UnlockConditionType type) {
        const engine::BigInteger* counter = Counter(system, type);
        // No counter and a counter at zero both read as 0 here; use Counter where a test has to
        // tell them apart.
        return counter ? static_cast<long>(counter->ToInt64()) : 0;
    }
    // Fills in only the system of the query and writes under the same key that Counter reads, so a
    // value set here is found by CounterValue.
    void SetCounter(const std::string& system, plyfold::UnlockConditionType type, long value) {
        plyfold::UnlockConditionQuery query;
        query.system = system;
        conditions().GetRecord(query).Set(plyfold::UnlockConditionManager::GetRecordKey(system, type),
                                          engine::BigInteger(value));
    }

    // Created anew with the fixture object of each test, and still there while TearDown runs.
    config_test::ContentFolder content;
};

}  // namespace economy_testing
