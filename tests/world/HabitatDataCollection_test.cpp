/*
 * Checks how owned habitats travel through the save's JSON settings. The first test builds a
 * section of two records, compares its whole serialized text, then parses that same text and
 * checks levels, ids and order. The second parses a complete save whose habitat section is absent
 * or empty and expects no entries either way.
 */
#include <gtest/gtest.h>

#include "data/GameJsonSerializationSettings.h"
#include "data/GameSave.h"
#include "engine/json/Json.h"
#include "world/HabitatDataCollection.h"

#include <memory>
#include <string>

using plyfold::HabitatCurrencyGeneratorData;
using plyfold::HabitatDataCollection;

namespace {

const engine::json::JsonSettings& SaveSettings() {
    return plyfold::GameJsonSerializationSettings::SaveFileJsonSerializationSettings();
}

TEST(HabitatDataCollection, LevelsAreSavedAsTextAndReadBack) {
    HabitatDataCollection section;
    auto meadow = std::make_shared<HabitatCurrencyGeneratorData>();
    meadow->configId = "habitat_meadow";
    meadow->incomeLevel.SetValue(7);
    meadow->incomeMultiplierLevel.SetValue(2);
    section.habitats.Add(meadow->configId, meadow);
    auto pond = std::make_shared<HabitatCurrencyGeneratorData>();
    pond->configId = "habitat_pond";
    // The multiplier level is left unset here, so the expected text also shows that a default
    // level is written out, as "0", and not dropped.
    pond->incomeLevel.SetValue(12);
    section.habitats.Add(pond->configId, pond);

    const std::string text = engine::json::Serialize(section, SaveSettings());
    EXPECT_EQ(text,
              R"({"habitats":{"habitat_meadow":{"incomeLevel":"7","incomeMultiplierLevel":"2","configId":"habitat_meadow"},)"
              R"("habitat_pond":{"incomeLevel":"12","incomeMultiplierLevel":"0","configId":"habitat_pond"}}})");

    auto read = engine::json::Deserialize<HabitatDataCollection>(text, SaveSettings());
    // An assert, so that a wrong count ends the test before the lookups below dereference an
    // entry.
    ASSERT_EQ(read.habitats.Count(), 2u);
    const auto& back = read.habitats["habitat_meadow"];
    EXPECT_EQ(back->incomeLevel.Value(), 7);
    EXPECT_EQ(back->incomeMultiplierLevel.Value(), 2);
    EXPECT_EQ(back->configId, "habitat_meadow");
    // Position matters as well as content: the pond was added second and must still be second
    // after the round trip.
    EXPECT_EQ((read.habitats.begin() + 1)->first, "habitat_pond");
}

TEST(HabitatDataCollection, AMissingOrEmptySectionOwnsNoHabitat) {
    auto save = engine::json::Deserialize<plyfold::GameSave>("{}", SaveSettings());
    EXPECT_EQ(save.habitatData.habitats.Count(), 0u);
    auto empty = engine::json::Deserialize<plyfold::GameSave>(R"({"habitatData":{"habitats":{}}})", SaveSettings());
    EXPECT_EQ(empty.habitatData.habitats.Count(), 0u);
}

}  // namespace
