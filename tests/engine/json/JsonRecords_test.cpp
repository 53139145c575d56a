/*
 * Covers reading, writing and comparing whole records, each described by one Fields method that
 * hands its names and members to a visitor. SampleSave builds a filled record, which the tests
 * send through text and through the DOM, or use as a target that already holds data. Populate
 * fills such a target and leaves absent members alone, while Deserialize returns a new object.
 * Later tests cover map keys, records with many fields, and chains and loops of pointers that only
 * the depth limit stops.
 */
#include <gtest/gtest.h>

#include "JsonTestRecords.h"
#include "engine/json/Json.h"

using namespace engine::json;
using jsontest::HabitatData;
using jsontest::Mood;
using jsontest::QuestData;
using jsontest::SaveData;

namespace {

// Gives each field a value other than its default, so one dropped on the way shows up in a
// comparison. Every call builds an independent record.
SaveData SampleSave() {
    SaveData s;
    s.isNewSave = false;
    for (int i = 0; i < 3; ++i) {
        HabitatData h;
        h.habitatId = "habitat_" + std::to_string(i);
        h.incomeLevel = i * 7;
        h.timer = 0.1 * i;
        h.unlocked = i % 2 == 0;
        h.mood = i == 2 ? Mood::Sleepy : Mood::Happy;
        // From 10^30 upward, with i added in the last digit: too large for 64 bits, and a double
        // would lose that digit. For i = 2 it is 10^32 + 2.
        h.income = engine::BigInteger::Pow(10, 30 + i) + i;
        s.habitatData.push_back(h);
    }
    s.questData = {"quest_1", 4, {"a", "b"}};
    s.currency.Set("COIN", engine::BigInteger::Pow(10, 25));
    s.currency.Set("HEART", 3);
    s.names = {{3, "three"}, {-1, "minus one"}};
    s.maybe = 8;
    s.extra = std::make_unique<QuestData>(QuestData{"x", 1, {}});
    return s;
}

}  // namespace

TEST(JsonRecords, NestedRecordsAndContainersRoundTrip) {
    SaveData s = SampleSave();
    std::string text = Serialize(s);
    SaveData back = Deserialize<SaveData>(text);
    EXPECT_TRUE(FieldsEqual(s, back));
    // Writing the result again must give the same text, which also catches changes in order or
    // number format.
    EXPECT_EQ(Serialize(back), text);
    EXPECT_EQ(back.habitatData[2].income, engine::BigInteger::Pow(10, 32) + 2);
    EXPECT_EQ(back.currency.at_index(0).first, "COIN");
    ASSERT_TRUE(back.extra);
    EXPECT_EQ(back.extra->id, "x");

    // The same through the DOM, which must hold what the text holds.
    JsonValue dom = ToValue(s);
    // Building the tree directly and parsing the written text are two separate routes, and they
    // must agree on every value.
    EXPECT_EQ(dom, JsonParser::Parse(text));
    EXPECT_TRUE(FieldsEqual(FromValue<SaveData>(dom), s));
}

TEST(JsonRecords, WritesFieldsInOrderCompactOrIndented) {
    QuestData q{"q", 3, {"x"}};
    EXPECT_EQ(Serialize(q), R"({"id":"q","questIdx":3,"done":["x"]})");
    JsonSettings indented;
    indented.formatting = JsonFormatting::Indented;
    EXPECT_EQ(Serialize(q, indented), "{\n  \"id\": \"q\",\n  \"questIdx\": 3,\n  \"done\": [\n    \"x\"\n  ]\n}");

    SaveData empty;
    // Empty values are written out, not left out: no value in maybe or extra gives null, while
    // empty containers give [] and {}.
    EXPECT_EQ(Serialize(empty),
              R"({"isNewSave":true,"habitatData":[],"questData":{"id":"","questIdx":0,"done":[]},"currency":{},)"
              R"("names":{},"maybe":null,"extra":null})");
}

TEST(JsonRecords, MatchesMembersByNameIgnoringUnknownAndKeepingMissing) {
    SaveData s;
    s.questData.questIdx = 9;  // a default the stored record lacks
    s.maybe = 5;
    // Member names match by exact case, so "ID" does not set id. Order does not matter, unknown
    // members are skipped, and null empties maybe, whereas leaving it out would keep the 5.
    Populate(R"({"removedSection":{"a":[1,2]},"questData":{"done":["d"],"ID":"wrong case","id":"q2"},)"
             R"("maybe":null,"isNewSave":false,"$type":"ignored"})",
             s);
    EXPECT_FALSE(s.isNewSave);
    EXPECT_EQ(s.questData.id, "q2");
    EXPECT_EQ(s.questData.questIdx, 9);
    EXPECT_EQ(s.questData.done, std::vector<std::string>{"d"});
    EXPECT_FALSE(s.maybe.has_value());
}

TEST(JsonRecords, FillsInPlaceAndReplacesContainers) {
    SaveData s = SampleSave();
    QuestData* extra = s.extra.get();
    // Three rules meet here: a pointed-to record is filled in place, a container is cleared before
    // it is read, and null empties a map. GEM is given as a string, which BigInteger accepts.
    Populate(R"({"extra":{"questIdx":42},"habitatData":[{"habitatId":"only"}],"currency":{"GEM":"5"},"names":null})", s);
    EXPECT_EQ(s.extra.get(), extra);  // the existing object was filled
    EXPECT_EQ(s.extra->id, "x");
    EXPECT_EQ(s.extra->questIdx, 42);
    ASSERT_EQ(s.habitatData.size(), 1u);  // not appended to the old three
    EXPECT_EQ(s.habitatData[0].habitatId, "only");
    EXPECT_EQ(s.habitatData[0].incomeLevel, 0);
    ASSERT_EQ(s.currency.size(), 1u);
    EXPECT_EQ(*s.currency.find("GEM"), engine::BigInteger(5));
    EXPECT_TRUE(s.names.empty());

    // JSON null resets a record; a missing pointer gets a new object.
    SaveData t = SampleSave();
    // Without an object to fill, the reader has to create one for extra; the null further down
    // removes it again.
    t.extra.reset();
    Populate(R"({"questData":null,"extra":{"id":"made"}})", t);
    EXPECT_TRUE(FieldsEqual(t.questData, QuestData{}));
    ASSERT_TRUE(t.extra);
    EXPECT_EQ(t.extra->id, "made");
    Populate(R"({"extra":null})", t);
    EXPECT_FALSE(t.extra);
}

TEST(JsonRecords, MapKeysAsText) {
    // JSON names are strings, so int keys are written as text. std::map sorts by number, which
    // puts -4 before 10 whatever the order in the input.
    std::map<int, int> byInt{{-4, 1}, {10, 2}};
    EXPECT_EQ(Serialize(byInt), R"({"-4":1,"10":2})");
    EXPECT_EQ(Deserialize<decltype(byInt)>(R"({"10":2,"-4":1})"), byInt);

    engine::OrderedMap<Mood, int> byMood;
    byMood.Set(Mood::Sleepy, 1);
    byMood.Set(static_cast<Mood>(7), 2);  // no member: its number
    EXPECT_EQ(Serialize(byMood), R"({"Sleepy":1,"7":2})");
    // Enum names are matched without regard to case, unlike member names: "happy" gives
    // Mood::Happy. The second "Sleepy" overwrites the first, so four entries leave three keys.
    auto back = Deserialize<decltype(byMood)>(R"({"Sleepy":1,"7":2,"happy":3,"Sleepy":4})");
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(*back.find(Mood::Sleepy), 4);  // a repeated key keeps the last value, in its first place
    EXPECT_EQ(back.at_index(0).first, Mood::Sleepy);
    EXPECT_EQ(*back.find(Mood::Happy), 3);

    EXPECT_THROW(Deserialize<decltype(byInt)>(R"({"x":1})"), JsonSerializationException);
    // 300 is a valid number but above 127, the largest int8_t, so the key is refused and not
    // wrapped around to 44.
    EXPECT_THROW((Deserialize<std::map<int8_t, int>>(R"({"300":1})")), JsonSerializationException);
}

TEST(JsonRecords, FieldsEqualComparesEveryField) {
    SaveData a = SampleSave();
    // Applies one change to a fresh sample, so changes do not add up, and returns true if the
    // comparison notices it.
    auto changed = [&](auto change) {
        SaveData b = SampleSave();
        change(b);
        return !FieldsEqual(a, b);
    };
    EXPECT_TRUE(FieldsEqual(a, SampleSave()));
    EXPECT_TRUE(changed([](SaveData& b) { b.isNewSave = true; }));
    EXPECT_TRUE(changed([](SaveData& b) { b.habitatData[1].income += 1; }));
    EXPECT_TRUE(changed([](SaveData& b) { b.habitatData[2].mood = Mood::Calm; }));
    EXPECT_TRUE(changed([](SaveData& b) { b.habitatData.pop_back(); }));
    EXPECT_TRUE(changed([](SaveData& b) { b.questData.done[1] = "c"; }));
    EXPECT_TRUE(changed([](SaveData& b) { b.currency.Set("HEART", 4); }));
    // names has no key 0, so operator[] adds an entry. The maps then differ in size, although the
    // new value is empty.
    EXPECT_TRUE(changed([](SaveData& b) { b.names[0] = ""; }));
    EXPECT_TRUE(changed([](SaveData& b) { b.maybe.reset(); }));
    EXPECT_TRUE(changed([](SaveData& b) { b.extra->questIdx = 2; }));
    EXPECT_TRUE(changed([](SaveData& b) { b.extra.reset(); }));

    // Entries in another order are another OrderedMap.
    SaveData b = SampleSave();
    // The entries are the same, but set in reverse: HEART before COIN.
    b.currency.clear();
    b.currency.Set("HEART", 3);
    b.currency.Set("COIN", engine::BigInteger::Pow(10, 25));
    EXPECT_FALSE(FieldsEqual(a, b));
}

namespace {
// More fields than the comparer keeps inline.
struct Wide {
    int v[40] = {};
    // One template serves every operation: the visitor decides whether the members are written,
    // read or compared.
    template <class V>
    void Fields(V& vis) {
        // Static, so the names outlive the call and a visitor may refer to them after Fields
        // returns.
        static const std::string names[40] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",
                                              "10", "11", "12", "13", "14", "15", "16", "17", "18", "19",
                                              "20", "21", "22", "23", "24", "25", "26", "27", "28", "29",
                                              "30", "31", "32", "33", "34", "35", "36", "37", "38", "39"};
        for (int i = 0; i < 40; ++i) vis.Field(names[i], v[i]);
    }
};
}  // namespace

TEST(JsonRecords, FieldsEqualHandlesManyFields) {
    Wide a, b;
    EXPECT_TRUE(FieldsEqual(a, b));
    // The last field differs, so a comparer that looked only at the first fields would miss it.
    // Below, index 39 is made equal again and index 35 differs instead.
    b.v[39] = 1;
    EXPECT_FALSE(FieldsEqual(a, b));
    a.v[39] = 1;
    a.v[35] = 2;
    EXPECT_FALSE(FieldsEqual(a, b));
    EXPECT_TRUE(FieldsEqual(Deserialize<Wide>(Serialize(a)), a));
}

namespace {
// Each object nests inside the one before, so the length of the chain equals the depth of the
// JSON.
struct Node {
    int value = 0;
    std::shared_ptr<Node> next;
    template <class V>
    void Fields(V& v) {
        v.Field("value", value);
        v.Field("next", next);
    }
};
}  // namespace

TEST(JsonRecords, WritingStopsAtTheMaxDepthAndOnLoops) {
    auto head = std::make_shared<Node>();
    Node* tail = head.get();
    // The head plus 127 more makes 128 objects, exactly the limit; the null at the end adds no
    // level. One more node makes 129 and fails.
    for (int i = 0; i < 127; ++i) {
        tail->next = std::make_shared<Node>();
        tail = tail->next.get();
    }
    EXPECT_NO_THROW(Serialize(*head));  // 128 objects deep
    tail->next = std::make_shared<Node>();
    EXPECT_THROW(Serialize(*head), JsonSerializationException);
    JsonSettings deeper;
    deeper.maxDepth = 200;
    // The raised limit is passed both to ToValue and to FromValue, so that both directions work
    // under it.
    EXPECT_EQ(FromValue<Node>(ToValue(*head, deeper), deeper).next->next->value, 0);

    auto a = std::make_shared<Node>();
    a->next = std::make_shared<Node>();
    a->next->next = a;  // a loop
    // A loop has no end to reach, so the depth limit is what ends the writing, with an exception
    // instead of a stack overflow.
    EXPECT_THROW(Serialize(*a), JsonSerializationException);
    // Breaks the loop by hand: two nodes that own each other through shared_ptr would never be
    // freed.
    a->next->next.reset();
}
