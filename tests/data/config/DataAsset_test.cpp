/*
 * Checks the stored form of a config table: how JSON fills its list of records, how import orders
 * that list and how it becomes a map by name. The reader fills `data` in stored order, OnImported
 * may reorder it, and Initialize builds the map from it. Initialize has to come before lookups;
 * Count throws until it has run.
 */
#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "data/config/ConfigAssetReader.h"
#include "data/config/DataAsset.h"
#include "data/config/IndexedDataAsset.h"
#include "engine/core/Exception.h"

#include <memory>
#include <string>
#include <vector>

using config_test::CountedRecord;
using config_test::IndexedRecord;
using plyfold::ConfigAssetReader;
using plyfold::DataAsset;

namespace {

template <class T>
std::shared_ptr<T> Make(const std::string& name, int32_t number) {
    auto record = std::make_shared<T>();
    record->set_name(name);
    record->id = name;
    // Only the branch for T is compiled, which is what lets one helper serve both types:
    // CountedRecord has no `index` and IndexedRecord has no `value`.
    if constexpr (std::is_same_v<T, IndexedRecord>)
        record->index = number;
    else
        record->value = number;
    return record;
}

std::vector<std::string> Names(const std::vector<std::shared_ptr<IndexedRecord>>& data) {
    std::vector<std::string> names;
    for (const auto& r : data) names.push_back(r ? r->name() : "-");
    return names;
}

}  // namespace

TEST(DataAsset, BuildsItsMapOnceInStoredOrderSkippingMissingEntries) {
    DataAsset<CountedRecord> asset;
    asset.data = {Make<CountedRecord>("b", 1), nullptr, Make<CountedRecord>("a", 2)};
    EXPECT_THROW(asset.Count(), engine::InvalidOperationException);

    asset.Initialize();
    // The second call must leave the finished map alone. If it ran again over the records, the
    // counts checked below would be 2 instead of 1.
    asset.Initialize();
    ASSERT_EQ(asset.Count(), 2u);
    EXPECT_EQ(asset.Keys(), (std::vector<std::string>{"b", "a"}));
    // The null entry takes up no position: `data` holds three entries, but "a" is at 1 in the map,
    // right after "b".
    EXPECT_EQ(asset.Values()[1]->value, 2);
    EXPECT_EQ(asset["a"]->value, 2);
    EXPECT_THROW(asset["c"], engine::KeyNotFoundException);
    std::shared_ptr<CountedRecord> found;
    EXPECT_TRUE(asset.TryGetValue("b", found));
    EXPECT_EQ(found->value, 1);
    EXPECT_FALSE(asset.TryGetValue("c", found));
    EXPECT_TRUE(asset.ContainsKey("a"));
    for (const auto& record : asset.data) {
        if (record) {
            EXPECT_EQ(record->initializeCalls, 1) << record->name();
        }
    }

    asset.Dispose();
    EXPECT_EQ(asset.Count(), 0u);
}

TEST(DataAsset, ATakenNameFailsAndKeepsTheRecordsBeforeIt) {
    DataAsset<CountedRecord> asset;
    // The third entry repeats "a", so Initialize throws there. By then "a" with value 1 and "b"
    // are in the map; the repeat does not replace the first "a", and "c" is not reached.
    asset.data = {Make<CountedRecord>("a", 1), Make<CountedRecord>("b", 2), Make<CountedRecord>("a", 3),
                  Make<CountedRecord>("c", 4)};
    EXPECT_THROW(asset.Initialize(), engine::ArgumentException);
    EXPECT_EQ(asset.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(asset["a"]->value, 1);
}

TEST(IndexedDataAsset, ImportSortsByIndexKeepingTheOrderOfEqualIndexes) {
    plyfold::IndexedDataAsset<IndexedRecord> asset;
    // Indexes 3, null, 1, 2, 1, -5 come out as -5, 1, 1, 2, 3, null. q1a stays ahead of q1b, which
    // takes a stable sort, and the missing entry goes last.
    asset.data = {Make<IndexedRecord>("q3", 3),  nullptr,
                  Make<IndexedRecord>("q1a", 1), Make<IndexedRecord>("q2", 2),
                  Make<IndexedRecord>("q1b", 1), Make<IndexedRecord>("q0", -5)};
    asset.OnImported();
    EXPECT_EQ(Names(asset.data), (std::vector<std::string>{"q0", "q1a", "q1b", "q2", "q3", "-"}));
}

TEST(ConfigAssetReader, ReadsRecordsWithTheirNamesParametersAndMissingEntries) {
    DataAsset<CountedRecord> asset;
    // The null keeps its place in `data`, so the second record is at 2. A "$type" and an unknown
    // field are passed over, and the parameters object is kept as compact text, without the space
    // after its colon.
    ConfigAssetReader::Read(R"({"data":[
        {"name":"first","id":"first","value":7,"parameters":{"animalId": "cat"}},
        null,
        {"name":"second","id":"second","$type":"Anything, Anywhere","unknown":[1,2]}]})",
                            asset);
    ASSERT_EQ(asset.data.size(), 3u);
    EXPECT_EQ(asset.data[1], nullptr);
    ASSERT_TRUE(asset.data[0]->parameters.has_value());
    EXPECT_EQ(asset.data[0]->parameters->stringPresentation, R"({"animalId":"cat"})");
    EXPECT_EQ(asset.data[0]->value, 7);
    EXPECT_FALSE(asset.data[2]->parameters.has_value());
    asset.Initialize();
    EXPECT_EQ(asset.Keys(), (std::vector<std::string>{"first", "second"}));
}

TEST(ConfigAssetReader, AnyValueThatCannotBeReadFailsTheTable) {
    // Among the cases are a word where a number belongs, 1e10 where int32_t ends at 2147483647,
    // parameters that are not an object, a lone record in place of the list and a trailing comma.
    // None of them falls back to a default value.
    for (const char* json :
         {R"({"data":[{"name":"a","value":"seven"}]})", R"({"data":[{"name":"a","value":1e10}]})",
          R"({"data":[{"name":"a","parameters":"text"}]})", R"({"data":{"name":"a"}})",
          R"({"data":[{"name":"a"},]})", R"([])", ""}) {
        DataAsset<CountedRecord> asset;
        EXPECT_THROW(ConfigAssetReader::Read(json, asset), engine::json::JsonSerializationException) << json;
    }
}
