/*
 * Checks how an attribute effect turns a config record, a count and a level into a value, alone or
 * as a composite of other effects. The fixture writes the effect and level tables to a content
 * folder, and Create looks a record up by id and hands it to CreateEffectFromConfig. Count and
 * level stay attributes of the built effect, so the tests change them afterwards and read the
 * value again, which shows what is recomputed and what was settled at creation. Bad references
 * give a null effect and a log line, while the None operation throws.
 */
#include <gtest/gtest.h>

#include "data/config/ConfigTestSupport.h"
#include "data/config/GameConfigManager.h"
#include "economy/AttrBigInt.h"
#include "economy/AttrDouble.h"
#include "economy/AttrInt.h"
#include "economy/AttributeKeys.h"
#include "economy/AttributeTestSupport.h"
#include "economy/PlyfoldAttributeEffect.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"

#include <memory>
#include <string>

using plyfold::AttributeEffectConfig;
using plyfold::GameConfigManager;
using plyfold::PlyfoldAttributeEffect;
using Op = plyfold::AttributeEffectOperation;
using Keys = plyfold::AttributeKeys::AttributeEffect;

namespace {

class PlyfoldAttributeEffectTest : public testing::Test {
protected:
    // Drops any config manager left by an earlier test first, so that the tables written below are
    // the ones loaded on the next use.
    PlyfoldAttributeEffectTest() {
        GameConfigManager::ResetInstanceForTests();
        // "leveled" has both a value of 9 and a level table, so a result tells which source was
        // used: 9 x 3 = 27 against entries of at most 0.5. "lost_table" and "broken_pack" point at
        // ids that no record has.
        content_.WriteTable("AttributeEffectConfig", R"({"data": [
            {"name": "add", "id": "add", "attribute": "Income", "operation": "Add", "value": 0.1, "tag": "animal"},
            {"name": "grow", "id": "grow", "attribute": "Multiplier", "operation": "CumulativeMultiplier", "value": 1.1},
            {"name": "boost", "id": "boost", "attribute": "Multiplier", "operation": "AdditiveMultiplier", "value": 0.25},
            {"name": "fixed", "id": "fixed", "attribute": "IncomeInterval", "operation": "Override", "value": 4},
            {"name": "set_income", "id": "set_income", "attribute": "FinalIncome", "operation": "Override", "value": 7.9},
            {"name": "none", "id": "none", "attribute": "Income", "operation": "None", "value": 1},
            {"name": "leveled", "id": "leveled", "attribute": "Income", "operation": "AdditiveMultiplier",
             "value": 9, "levelTableId": "table", "targetingType": "HabitatSpecific", "targetId": "habitat_pond"},
            {"name": "lost_table", "id": "lost_table", "attribute": "Income", "value": 1, "levelTableId": "nowhere"},
            {"name": "pack", "id": "pack", "tag": "shop", "effectType": "Composite", "compositeIds": ["add", "fixed"]},
            {"name": "broken_pack", "id": "broken_pack", "effectType": "Composite", "compositeIds": ["add", "missing"]}
        ]})");
        // Entries are read by level counted from 1: level 1 gives 0.1, level 2 gives 0.25 and
        // level 3 gives 0.5.
        content_.WriteTable("GachaAnimalEffectLevelTableConfig", R"({"data": [
            {"name": "table", "id": "table", "effects": [0.1, 0.25, 0.5], "animalCount": [1, 2, 4]}
        ]})");
    }
    // The body runs before the members are destroyed, so the config manager is gone while its
    // content folder still exists.
    ~PlyfoldAttributeEffectTest() override { GameConfigManager::ResetInstanceForTests(); }

    static const AttributeEffectConfig* Config(const std::string& id) {
        return GameConfigManager::Instance().attributeEffectConfig[id];
    }
    static std::shared_ptr<PlyfoldAttributeEffect> Create(const std::string& id, int count, int level,
                                                          const std::string& name = {}) {
        return PlyfoldAttributeEffect::CreateEffectFromConfig(Config(id), count, level, name);
    }
    // Writes the attribute of the existing effect instead of building a new one, so whatever was
    // decided at creation stays in force.
    static void SetCount(PlyfoldAttributeEffect& effect, int count) {
        effect.Attributes().Get<plyfold::AttrInt>(Keys::Count)->SetValue(count);
    }
    static void SetLevel(PlyfoldAttributeEffect& effect, int level) {
        effect.Attributes().Get<plyfold::AttrInt>(Keys::Level)->SetValue(level);
    }

    config_test::ContentFolder content_;
    engine::LogCapture log_;
};

// The number n is the count when it is above 1, else the level. Add and AdditiveMultiplier give
// value x n (0.25 x 2 = 0.5), CumulativeMultiplier gives value to the power n (1.1^3 = 1.331), and
// Override ignores n, so "fixed" stays 4.
TEST_F(PlyfoldAttributeEffectTest, TheValueFollowsTheCountAboveOneElseTheLevel) {
    struct Case {
        const char* id;
        int count;
        int level;
        double value;
    } cases[] = {
        {"add", 3, 5, 0.3},  {"add", 1, 5, 0.5},     {"add", 0, 5, 0.5},    {"grow", 3, 1, 1.331},
        {"boost", 2, 7, 0.5}, {"fixed", 3, 9, 4.0}, {"leveled", 3, 1, 27.0},
    };
    for (const Case& c : cases) {
        auto effect = Create(c.id, c.count, c.level);
        ASSERT_NE(effect, nullptr) << c.id;
        // A tolerance is needed because products such as 0.1 x 3 are not exact in binary.
        EXPECT_NEAR(effect->Value(), c.value, 1e-12) << c.id << " count " << c.count << " level " << c.level;
        EXPECT_EQ(effect->Attributes().Keys(), (std::vector<std::string>{"Count", "Level", "Value"}));
    }
    // None has no value rule, so both the bare calculation and the creation throw; a missing
    // record gives null instead.
    EXPECT_THROW(PlyfoldAttributeEffect::GetAttributeEffectValue(*Config("none"), 1), engine::Exception);
    EXPECT_THROW(Create("none", 1, 1), engine::Exception);
}

TEST_F(PlyfoldAttributeEffectTest, TakesTheRecordsFieldsAndTheOwnersName) {
    // The name passed in replaces the record's own "leveled" on the effect.
    auto effect = Create("leveled", 1, 2, "AnimalEffect fox");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Attribute(), "Income");
    EXPECT_EQ(effect->Operation(), Op::AdditiveMultiplier);
    EXPECT_EQ(effect->TargetingType(), plyfold::AttributeEffectTargetingType::HabitatSpecific);
    EXPECT_EQ(effect->TargetId(), "habitat_pond");
    EXPECT_EQ(effect->targetId, "habitat_pond");
    EXPECT_EQ(effect->EffectType(), plyfold::AttributeEffectType::Single);
    EXPECT_EQ(effect->name, "AnimalEffect fox");
    EXPECT_EQ(Create("add", 1, 1)->Tag(), "animal");
}

// The choice between table and value rule depends on the count at creation only; later changes
// move the result within the chosen rule.
TEST_F(PlyfoldAttributeEffectTest, ALevelTableIsChosenOnceFromTheCountAtCreation) {
    auto fromTable = Create("leveled", 1, 1);
    EXPECT_DOUBLE_EQ(fromTable->Value(), 0.1);
    // Attached after the first read, so what it counts comes from the level change below.
    attribute_test::Counter changes(*fromTable);
    SetLevel(*fromTable, 3);
    EXPECT_DOUBLE_EQ(fromTable->Value(), 0.5);
    EXPECT_GE(changes.count, 1);
    // More animals later: still the table.
    SetCount(*fromTable, 4);
    // The table gives 0.25 here; had the new count of 4 switched the rule, the value would be 9 x
    // 4 = 36.
    SetLevel(*fromTable, 2);
    EXPECT_DOUBLE_EQ(fromTable->Value(), 0.25);

    // Built with three animals: the value rule, never the table.
    auto fromCount = Create("leveled", 3, 2);
    EXPECT_DOUBLE_EQ(fromCount->Value(), 27.0);
    SetCount(*fromCount, 1);
    EXPECT_DOUBLE_EQ(fromCount->Value(), 18.0);  // 9 x level 2
}

// With three entries, level 7 is clamped to the last one and logged, and level 0 to the first.
TEST_F(PlyfoldAttributeEffectTest, ALevelOutsideTheTableTakesTheNearestEntry) {
    auto effect = Create("leveled", 1, 7);
    EXPECT_DOUBLE_EQ(effect->Value(), 0.5);
    EXPECT_TRUE(log_.Contains("Level 7 is outside level table table"));
    SetLevel(*effect, 0);
    EXPECT_DOUBLE_EQ(effect->Value(), 0.1);
}

TEST_F(PlyfoldAttributeEffectTest, AMissingRecordStopsTheCreation) {
    // With a count of 1 the table is needed, so the unknown id ends the creation with null instead
    // of falling back to the record's value.
    EXPECT_EQ(Create("lost_table", 1, 1), nullptr);
    EXPECT_TRUE(log_.Contains("Key not found : nowhere GachaAnimalEffectLevelTableConfig"));
    // With more than one animal the table is not needed.
    EXPECT_NE(Create("lost_table", 2, 1), nullptr);

    // One unknown member is enough to refuse the whole composite, although "add" exists.
    EXPECT_EQ(Create("broken_pack", 1, 1), nullptr);
    EXPECT_TRUE(log_.Contains("Key not found : missing AttributeEffectConfig"));
    EXPECT_EQ(PlyfoldAttributeEffect::CreateEffectFromConfig(nullptr, 1, 1), nullptr);
}

// The composite passes its count, level and name on to its members, which follow the order of
// compositeIds. It has no attribute or operation of its own.
TEST_F(PlyfoldAttributeEffectTest, ACompositeHoldsItsMembersAndUpdatesEachOfThem) {
    auto pack = Create("pack", 2, 3, "research_1");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->EffectType(), plyfold::AttributeEffectType::Composite);
    EXPECT_EQ(pack->Tag(), "shop");
    EXPECT_EQ(pack->Attribute(), "");
    EXPECT_EQ(pack->Operation(), Op::None);
    EXPECT_EQ(pack->TargetingType(), plyfold::AttributeEffectTargetingType::HabitatAll);
    ASSERT_EQ(pack->SubEffects().size(), 2u);
    EXPECT_EQ(pack->SubEffects()[0]->Attribute(), "Income");
    EXPECT_EQ(pack->SubEffects()[1]->Attribute(), "IncomeInterval");
    EXPECT_EQ(pack->SubEffects()[0]->name, "research_1");
    EXPECT_DOUBLE_EQ(pack->SubEffects()[0]->Value(), 0.2);

    std::vector<std::string> visited;
    // The callback runs once for each member, in order, and not for the pack itself. A count of 5
    // then makes the first member 0.1 x 5 = 0.5.
    pack->UpdateEffect([&](plyfold::AttributeEffect& member) {
        visited.push_back(member.Attribute());
        member.Attributes().Get<plyfold::AttrInt>(Keys::Count)->SetValue(5);
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"Income", "IncomeInterval"}));
    EXPECT_DOUBLE_EQ(pack->SubEffects()[0]->Value(), 0.5);

    auto single = Create("add", 1, 1);
    int calls = 0;
    // A single effect passes itself, so callers can treat both kinds alike.
    single->UpdateEffect([&](plyfold::AttributeEffect& self) {
        ++calls;
        EXPECT_EQ(&self, single.get());
    });
    EXPECT_EQ(calls, 1);
}

TEST_F(PlyfoldAttributeEffectTest, AmountsTakeTheDoubleValueTruncated) {
    // "Income" and "FinalIncome" are amounts: adds and overrides from configuration reach them as
    // whole numbers.
    auto add = Create("add", 25, 1);  // 2.5
    // Truncation, not rounding up: 0.1 x 25 = 2.5 becomes 2.
    EXPECT_EQ(add->BigIntValue(), engine::BigInteger(2));
    plyfold::AttrBigInt income;
    income.SetBaseValue(engine::BigInteger(100));
    income.ApplyEffect(add);
    EXPECT_EQ(income.Value(), engine::BigInteger(102));
    // The amount follows the applied effect: with the count changed after ApplyEffect, it becomes
    // 100 + 0.1 x 100 = 110.
    SetCount(*add, 100);  // 10
    EXPECT_EQ(income.Value(), engine::BigInteger(110));

    plyfold::AttrBigInt finalIncome;
    finalIncome.SetBaseValue(engine::BigInteger(100));
    // The override replaces the base of 100, and 7.9 is cut to 7.
    finalIncome.ApplyEffect(Create("set_income", 1, 1));
    EXPECT_EQ(finalIncome.Value(), engine::BigInteger(7));
}

}  // namespace
