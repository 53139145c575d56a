/*
 * Checks how one localisation asset, a JSON object with parallel "keys" and "values" arrays,
 * becomes an ordered dictionary. Read parses the text and builds the dictionary; LoadAll does this
 * for the assets of a folder and leaves out the unreadable ones. Faults inside an asset are logged
 * by Read, but thrown when a caller fills the arrays and calls Initialize itself.
 */
#include "LocalizationContent.h"

#include "engine/assets/Resources.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace localization_testing;
using engine::LogLevel;
using plyfold::LocalizationAsset;

namespace {

// Copies the entries in iteration order into a vector, so that comparing the result checks the
// order as well as the contents.
std::vector<std::pair<std::string, std::string>> Pairs(const LocalizationAsset& asset) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& entry : asset) out.emplace_back(entry.first, entry.second);
    return out;
}

TEST(LocalizationAsset, PairsTheArraysUpToTheShorterOneInTheirOrder) {
    auto asset = LocalizationAsset::Read("Common", R"({"keys":["b","a","c"],"values":["B","A"]})");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->name(), "Common");
    // The third key has no value at its position and is dropped. "b" stays ahead of "a": entries
    // are not sorted.
    EXPECT_EQ(Pairs(*asset), (std::vector<std::pair<std::string, std::string>>{{"b", "B"}, {"a", "A"}}));
    EXPECT_EQ(asset->Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(asset->Values(), (std::vector<std::string>{"B", "A"}));
    std::string text;
    EXPECT_TRUE(asset->TryGetValue("a", text));
    EXPECT_EQ(text, "A");
    EXPECT_FALSE(asset->TryGetValue("c", text));
    EXPECT_EQ((*asset)["b"], "B");
    // Indexing throws for a missing key; TryGetValue above reports the same case with false.
    EXPECT_THROW((void)(*asset)["c"], engine::KeyNotFoundException);

    // Reload rebuilds from the arrays as they are now; Initialize keeps what was built.
    asset->values->push_back("C");
    asset->Initialize();
    EXPECT_FALSE(asset->ContainsKey("c"));
    asset->Reload();
    // With "C" added both arrays hold three entries, so the key left over at first now has its
    // text.
    EXPECT_EQ(asset->Count(), 3u);
}

TEST(LocalizationAsset, MissingArraysGiveAnEmptyDictionary) {
    // A null array counts as a missing one. The asset itself is still returned, so an empty
    // dictionary is not a read failure.
    for (const char* json : {R"({"keys":["a"]})", R"({"values":["A"]})", R"({"keys":null,"values":["A"]})", "{}"}) {
        auto asset = LocalizationAsset::Read("Common", json);
        ASSERT_TRUE(asset) << json;
        EXPECT_EQ(asset->Count(), 0u) << json;
    }
}

TEST(LocalizationAsset, AKeyRepeatedWithinAnAssetKeepsTheTextsBeforeIt) {
    engine::LogCapture log;
    auto asset = LocalizationAsset::Read("Common", R"({"keys":["a","b","a","c"],"values":["1","2","3","4"]})");
    ASSERT_TRUE(asset);
    // The second "a" stops the build: "b" before it is kept, while "c" after it is lost although
    // its key is unique. The first text of "a" is not overwritten.
    EXPECT_EQ(Pairs(*asset), (std::vector<std::pair<std::string, std::string>>{{"a", "1"}, {"b", "2"}}));
    EXPECT_TRUE(log.Contains("[Localization] Common", LogLevel::Error));
    // Built directly, the failure reaches the caller.
    LocalizationAsset direct("Direct");
    direct.keys = std::vector<std::string>{"x", "x"};
    direct.values = std::vector<std::string>{"1", "2"};
    EXPECT_THROW(direct.Initialize(), engine::ArgumentException);
}

TEST(LocalizationAsset, TextThatIsNoAssetIsLoggedAndSkipped) {
    engine::LogCapture log;
    // Empty text, no JSON, an array at the root, an object among the keys, and a string in place
    // of the array. Each round gives no asset and logs one line, which makes the five counted
    // below.
    for (const char* json : {"", "not json", "[1,2]", R"({"keys":[1,{}],"values":[]})", R"({"keys":"a"})"}) {
        EXPECT_FALSE(LocalizationAsset::Read("Broken", json)) << json;
    }
    EXPECT_EQ(log.Count("[Localization] Cannot read localization asset Broken", LogLevel::Error), 5u);
}

TEST(LocalizationAsset, LoadsEveryAssetOfAFolderInNameOrder) {
    ContentFolder content;
    // Written before Alpha, so that the order expected below can come from the names and not from
    // creation.
    content.Asset("en", "Zeta", {{"z", "Z"}});
    content.Asset("en", "Alpha", {{"a", "A"}});
    content.Write("Localization/en/Broken.json", "{");
    content.Write("Localization/en/notes.md", "not an asset");
    content.Write("Localization/en/Sub/Inner.json", R"({"keys":["i"],"values":["I"]})");
    engine::LogCapture log;

    // Names come without their extension. Broken is listed because listing does not parse;
    // notes.md and the asset in the subfolder are not.
    EXPECT_EQ(engine::Resources::List("Localization/en"),
              (std::vector<std::string>{"Localization/en/Alpha", "Localization/en/Broken", "Localization/en/Zeta"}));
    auto assets = LocalizationAsset::LoadAll("Localization/en");
    // Broken drops out here, and its failure does not keep Zeta, which comes after it, from
    // loading.
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[0]->name(), "Alpha");
    EXPECT_EQ(assets[1]->name(), "Zeta");
    EXPECT_TRUE(LocalizationAsset::LoadAll("Localization/none").empty());
    EXPECT_TRUE(engine::Resources::List("../outside").empty());
}

}  // namespace
