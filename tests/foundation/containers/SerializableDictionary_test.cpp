/*
 * Drives dictionaries that hold live entries beside a stored pair of lists, keys and values, and
 * checks how the two are kept in step. Some tests fill the lists by hand and let
 * OnAfterDeserialize build the entries; others change the entries and let OnBeforeSerialize or
 * UpdateSerializationPresentation refresh the lists. Reading from JSON fills the entries and
 * leaves the lists alone. String-keyed kinds rename bad keys on loading, where the others drop
 * them.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "foundation/DictionaryIntInt.h"
#include "foundation/DictionaryIntString.h"
#include "foundation/DictionaryStringFloat.h"
#include "foundation/DictionaryStringInt.h"
#include "foundation/DictionaryStringString.h"

#include <memory>
#include <regex>
#include <string>
#include <vector>

using namespace plyfold;

namespace {

// Copies in iteration order, so comparing two results checks the order of the entries as well as
// their content.
template <class D>
std::vector<std::pair<typename D::key_type, typename D::mapped_type>> Entries(const D& dict) {
    return {dict.begin(), dict.end()};
}

}  // namespace

TEST(SerializableDictionary, LoadRepairsItsListsKeepingIndexAlignment) {
    struct Case {
        std::vector<int> keys, values;
        std::vector<std::pair<int, int>> entries;
        std::vector<int> tempKeys, valuesAfter;
    };
    // In the second row the key at index 1 is dropped but its value 20 stays in the list, so index
    // 2 still pairs key 2 with 30. Closing the gap in one list alone would shift every later pair.
    const Case cases[] = {
        {{1, 2}, {10}, {{1, 10}, {2, 0}}, {}, {10, 0}},                 // a missing value is a default
        {{1, 1, 2}, {10, 20, 30}, {{1, 10}, {2, 30}}, {1}, {10, 20, 30}},  // a repeated key keeps the first
        {{1}, {10, 20, 30}, {{1, 10}}, {}, {10}},                        // surplus values are cut
        {{}, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        DictionaryIntInt dict;
        dict.keys = c.keys;
        dict.values = c.values;
        dict.OnAfterDeserialize();
        EXPECT_EQ(Entries(dict), c.entries);
        EXPECT_EQ(dict.tempKeys(), c.tempKeys);
        EXPECT_EQ(dict.values, c.valuesAfter);
    }
}

TEST(SerializableDictionary, StoringKeepsTheDroppedDuplicatesVisible) {
    SerializableDictionary<std::string, int> dict;
    dict.keys = {"A", "B", "A"};
    dict.values = {1, 2, 3};
    dict.OnAfterDeserialize();
    dict.Set("C", 4);
    dict.OnBeforeSerialize();
    // The live keys come first and the set-aside A goes last, which gives four keys against three
    // values.
    EXPECT_EQ(dict.keys, (std::vector<std::string>{"A", "B", "C", "A"}));
    EXPECT_EQ(dict.values, (std::vector<int>{1, 2, 4}));
    // A reload of that stored form gives the same content.
    SerializableDictionary<std::string, int> reloaded;
    // Loading four keys with three values is the short-list case, and the trailing A is a repeat,
    // so it is set aside again and A keeps 1.
    reloaded.keys = dict.keys;
    reloaded.values = dict.values;
    reloaded.OnAfterDeserialize();
    EXPECT_EQ(Entries(reloaded), Entries(dict));
}

TEST(SerializableDictionary, NoneKeysAreSkipped) {
    SerializableDictionary<std::shared_ptr<int>, int> dict;
    auto key = std::make_shared<int>(5);
    dict.keys = {nullptr, key};
    dict.values = {1, 2};
    // The null key takes its value 1 with it, so the key at index 1 must still get 2.
    dict.OnAfterDeserialize();
    ASSERT_EQ(dict.size(), 1u);
    EXPECT_EQ(*dict.find(key), 2);
}

TEST(SerializableDictionary, PresentationCatchesUpOnlyWhenBehind) {
    DictionaryIntString dict;
    dict.Set(1, "one");
    dict.Set(2, "two");
    dict.Set(3, "three");
    // The lists are still empty against three entries, so this call has to fill them.
    dict.UpdateSerializationPresentation();
    EXPECT_EQ(dict.keys, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(dict.values, (std::vector<std::string>{"one", "two", "three"}));
    // Removing touches only the live entries: two remain while three keys stay listed.
    dict.Remove(2);
    dict.UpdateSerializationPresentation();  // lists not behind: left as they are
    EXPECT_EQ(dict.keys.size(), 3u);
}

TEST(SerializableDictionary, PrintsItsEntries) {
    DictionaryIntInt numbers{{1, 2}, {3, 4}};
    EXPECT_EQ(numbers.ToString(), "1:2,3:4");
    EXPECT_EQ(DictionaryIntInt().ToString(), "");
    DictionaryStringFloat weights{{"idle", 0.5f}, {"walk", 2}};
    EXPECT_EQ(weights.ToString(), "idle:0.5,walk:2");
    // A null pointer prints as nothing after the colon.
    SerializableDictionary<std::string, std::shared_ptr<int>> pointers{{"a", nullptr}};
    EXPECT_EQ(pointers.ToString(), "a:");
}

TEST(DictionaryStringT, RenamesEmptyAndTakenKeys) {
    DictionaryStringInt dict;
    dict.keys = {"", "A", "A"};
    dict.values = {1, 2};
    dict.OnAfterDeserialize();
    // The suffix is the index of the repaired key, and the new names are written back to the list.
    // The third key has no value, so its entry gets 0.
    EXPECT_EQ(dict.keys, (std::vector<std::string>{"Element_0", "A", "Element_2"}));
    EXPECT_EQ(Entries(dict), (std::vector<std::pair<std::string, int>>{{"Element_0", 1}, {"A", 2}, {"Element_2", 0}}));

    // When the repaired name is taken too, a random number is used.
    DictionaryStringString taken;
    // The empty key at index 1 would become Element_1, which index 0 already holds. Its value is
    // still found by position, whatever number is drawn.
    taken.keys = {"Element_1", "", "x"};
    taken.values = {"a", "b", "c", "surplus"};
    taken.OnAfterDeserialize();
    EXPECT_TRUE(std::regex_match(taken.keys[1], std::regex("[0-9]+"))) << taken.keys[1];
    EXPECT_EQ(*taken.find(taken.keys[1]), "b");
    EXPECT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken.values.size(), 4u);  // the string-keyed kind keeps surplus values
}

TEST(SerializableDictionary, JsonIsAPlainObjectOfEntries) {
    DictionaryStringInt dict{{"wood", 3}, {"stone", 1}};
    EXPECT_EQ(engine::json::Serialize(dict), R"({"wood":3,"stone":1})");
    // The keys are added as 2 then 1 to show that the output follows insertion, not numeric order,
    // and that number keys become quoted names.
    DictionaryIntString byNumber{{2, "b"}, {1, "a"}};
    EXPECT_EQ(engine::json::Serialize(byNumber), R"({"2":"b","1":"a"})");

    auto back = engine::json::Deserialize<DictionaryIntString>(R"({"7":"x","8":"y"})");
    EXPECT_EQ(Entries(back), (std::vector<std::pair<int, std::string>>{{7, "x"}, {8, "y"}}));
    EXPECT_TRUE(back.keys.empty());  // the stored lists wait for the next store

    DictionaryStringInt filled{{"old", 1}};
    // A JSON null empties a dictionary that already has entries instead of leaving them.
    engine::json::Populate("null", filled);
    EXPECT_EQ(filled.size(), 0u);
    EXPECT_THROW(engine::json::Deserialize<DictionaryStringInt>(R"({"a":"not a number"})"), engine::json::JsonSerializationException);
}
