/*
 * Feeds damaged input to Populate and Deserialize and checks what the error handler receives: how
 * many reports, in which order, and with what path, message and object text. Recorder supplies
 * that handler, and its return value decides whether reading goes on past the bad value or throws.
 * The skipping tests then compare the recorded reports with the state of the target, so both the
 * report and the surviving values are checked.
 */
#include <gtest/gtest.h>

#include "JsonTestRecords.h"
#include "engine/json/Json.h"

using namespace engine::json;
using jsontest::SaveData;

namespace {

struct Recorder {
    std::vector<JsonErrorArgs> errors;
    // The handler captures this, so a Recorder must outlive every use of the settings it hands
    // out. It stores the error before returning skip, so an error that is then raised has been
    // recorded too.
    JsonSettings Settings(bool skip) {
        JsonSettings s;
        s.onError = [this, skip](const JsonErrorArgs& e) {
            errors.push_back(e);
            return skip;
        };
        return s;
    }
};

// Two values fail here: "high" is not a number, and 99999999999 is above 2147483647, the largest
// 32-bit int. The habitatId 7 only looks wrong, since a string field accepts a number.
const char* kDamaged =
    R"({"isNewSave":false,)"
    R"("habitatData":[{"habitatId":"a","incomeLevel":1},{"habitatId":"b","incomeLevel":2},)"
    R"({"habitatId":"c","incomeLevel":"high","timer":2.5},{"habitatId":7}],)"
    R"("questData":{"id":"q","questIdx":99999999999},"maybe":3})";

}  // namespace

TEST(JsonErrors, SkippingGoesOnWithThePathOfEachValue) {
    Recorder r;
    JsonSettings settings = r.Settings(true);
    SaveData s;
    // A nonzero start value tells a field that was left alone from one that was reset to zero.
    s.questData.questIdx = 4;
    Populate(kDamaged, s, settings);

    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_EQ(r.errors[0].path, "habitatData[2].incomeLevel");
    EXPECT_NE(r.errors[0].message.find("Error converting value \"high\" to type 'int'."), std::string::npos) << r.errors[0].message;
    EXPECT_NE(r.errors[0].message.find("Path 'habitatData[2].incomeLevel'."), std::string::npos);
    // objectText is the text of the object directly around the failing value, not the value alone
    // or the whole document.
    EXPECT_EQ(r.errors[0].objectText, R"({"habitatId":"c","incomeLevel":"high","timer":2.5})");
    EXPECT_EQ(r.errors[1].path, "questData.questIdx");

    // Everything else was read; the failing values kept what they had.
    EXPECT_FALSE(s.isNewSave);
    ASSERT_EQ(s.habitatData.size(), 4u);
    EXPECT_EQ(s.habitatData[2].incomeLevel, 0);
    EXPECT_EQ(s.habitatData[2].timer, 2.5);
    EXPECT_EQ(s.habitatData[3].habitatId, "7");  // a number reads as its text
    EXPECT_EQ(s.questData.id, "q");
    EXPECT_EQ(s.questData.questIdx, 4);
    EXPECT_EQ(s.maybe, 3);
}

TEST(JsonErrors, RaisingStopsAtTheFirstErrorAfterOneReport) {
    Recorder r;
    JsonSettings settings = r.Settings(false);
    try {
        Deserialize<SaveData>(kDamaged, settings);
        FAIL();
    } catch (const JsonSerializationException& e) {
        EXPECT_EQ(e.Path(), "habitatData[2].incomeLevel");
        EXPECT_NE(std::string(e.what()).find("habitatData[2].incomeLevel"), std::string::npos);
        EXPECT_FALSE(e.StackTrace().empty());
    }
    ASSERT_EQ(r.errors.size(), 1u);  // not again for each enclosing value

    // No handler: every error raises.
    EXPECT_THROW(Deserialize<SaveData>(kDamaged), JsonSerializationException);
}

TEST(JsonErrors, SkippedElementsAndEntriesAreLeftOut) {
    Recorder r;
    JsonSettings settings = r.Settings(true);
    auto list = Deserialize<std::vector<int>>("[1,\"x\",3,null,5]", settings);
    EXPECT_EQ(list, (std::vector<int>{1, 3, 5}));
    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_EQ(r.errors[0].path, "[1]");
    // Paths count positions in the JSON, not in the result: null is at [3] although only 1 and 3
    // have been stored by then.
    EXPECT_EQ(r.errors[1].path, "[3]");
    EXPECT_EQ(r.errors[1].objectText, "[1,\"x\",3,null,5]");

    r.errors.clear();
    // Keys are converted as well as values: "two" and "weird key." fail as int keys, while "3" is
    // a good key with a bad value.
    auto map = Deserialize<std::map<int, int>>(R"({"1":1,"two":2,"3":"three","weird key.":4})", settings);
    EXPECT_EQ(map, (std::map<int, int>{{1, 1}}));
    ASSERT_EQ(r.errors.size(), 3u);
    EXPECT_EQ(r.errors[0].path, "two");
    EXPECT_EQ(r.errors[1].path, "3");
    // An unquoted dot would read as a path separator, so this key is written in brackets and
    // quotes.
    EXPECT_EQ(r.errors[2].path, "['weird key.']");

    // A wrong kind for a whole container: the container keeps what it had.
    r.errors.clear();
    SaveData s;
    s.names = {{1, "one"}};
    Populate(R"({"names":[1],"habitatData":{}})", s, settings);
    EXPECT_EQ(s.names.size(), 1u);
    ASSERT_EQ(r.errors.size(), 2u);
    // The text has names first, yet habitatData is reported first: reports follow the order of the
    // record's fields.
    EXPECT_EQ(r.errors[0].path, "habitatData");
    EXPECT_EQ(r.errors[1].path, "names");
}

TEST(JsonErrors, TextThatIsNotJsonGoesToTheHandler) {
    Recorder skip;
    SaveData s;
    s.questData.id = "kept";
    // The text breaks off after the colon. Parsing fails before any field is filled, so skipping
    // here means returning with the target untouched.
    Populate("{\"questData\":", s, skip.Settings(true));
    EXPECT_EQ(s.questData.id, "kept");
    ASSERT_EQ(skip.errors.size(), 1u);
    EXPECT_NE(skip.errors[0].message.find("Invalid JSON"), std::string::npos);
    EXPECT_TRUE(skip.errors[0].path.empty());

    Recorder raise;
    EXPECT_THROW(Deserialize<SaveData>("{\"questData\":", raise.Settings(false)), JsonReaderException);
    EXPECT_EQ(raise.errors.size(), 1u);
    EXPECT_THROW(Deserialize<SaveData>(std::string(100000, '[')), JsonReaderException);
}

TEST(JsonErrors, ExceptionsFromConvertersAreReportedWithTheirText) {
    // Takes over the reading of int, so questIdx reaches it while the string id does not.
    struct Throwing : JsonConverterFor<int> {
        void Read(const JsonValue&, int&, JsonReadContext&) const override { throw engine::FormatException("bad int"); }
    };
    Recorder r;
    JsonSettings settings = r.Settings(true);
    settings.AddConverter(std::make_shared<Throwing>());
    jsontest::QuestData q;
    Populate(R"({"id":"a","questIdx":1})", q, settings);
    EXPECT_EQ(q.id, "a");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].message, "bad int Path 'questIdx'.");
}

TEST(JsonErrors, ObjectTextIsCut) {
    Recorder r;
    std::string longText(5000, 'x');
    std::map<std::string, int> m;
    // The object text passes 1024 bytes inside the value of "a", so it is cut there and three dots
    // are added, 1027 in all.
    Populate(R"({"a":")" + longText + R"(","b":"no"})", m, r.Settings(true));
    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_EQ(r.errors[0].objectText.size(), 1024u + 3);
    EXPECT_EQ(r.errors[0].objectText.substr(1024), "...");
}
