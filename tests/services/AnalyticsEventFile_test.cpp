// The desktop analytics stand-ins' files: one JSON object a line, written off the main thread,
// capped with one older copy kept.
#include "services/AnalyticsEventFile.h"

#include "ServicesTestSupport.h"
#include "engine/json/JsonParser.h"
#include "services/AnalyticsAPI.h"
#include "services/DesktopAppAnalyticsSdk.h"
#include "services/DesktopAttributionSdk.h"
#include "services/DesktopEventAnalyticsSdk.h"
#include "services/DesktopSocialSdk.h"
#include "services/SorrelUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

using plyfold::AnalyticsEventFile;

namespace {

// Reads a file back as one string per line. A file that does not exist gives an empty list, so a
// size check reports it and no exception is thrown.
std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

engine::json::JsonValue Json(const std::string& line) { return engine::json::JsonParser::Parse(line); }

// Returns a marker text when the key is absent or its value is no string, so a comparison fails
// with a readable message and no null pointer is followed.
std::string Text(const engine::json::JsonValue& object, const char* key) {
    const auto* value = object.Find(key);
    return value && value->IsString() ? std::string(value->GetString()) : std::string("(none)");
}

}  // namespace

TEST(AnalyticsEventFile, WritesOneEscapedObjectPerLineWithItsTime) {
    testing_support::TempDir dir;
    AnalyticsEventFile file(dir.path() / "events.jsonl");
    // The callback writes just the members; the file supplies the braces, the time and the line
    // end. AppendKey also puts the comma between members, which is why none is written between
    // event and parameters, while the array below needs its commas by hand.
    file.Append([](std::string& json) {
        AnalyticsEventFile::AppendKey(json, "event");
        // Holds a quote, a backslash, a newline and a control character, none of which may stand
        // raw in a JSON string. An unescaped newline would also split the record and break the one
        // object per line rule.
        AnalyticsEventFile::AppendString(json, "quote \" back\\slash\nline\x01");
        AnalyticsEventFile::AppendKey(json, "parameters");
        AnalyticsEventFile::AppendTextObject(json, {{"a b", "1"}});
        AnalyticsEventFile::AppendKey(json, "numbers");
        json += '[';
        AnalyticsEventFile::AppendValue(json, 2.5);
        json += ',';
        // JSON has no literal for infinity, so the value must be written as something a parser
        // accepts. The later count of three elements shows that the array survived it.
        AnalyticsEventFile::AppendValue(json, std::numeric_limits<double>::infinity());
        json += ',';
        AnalyticsEventFile::AppendValue(json, true);
        json += ']';
    });
    // Writing happens on another thread, so the file is complete for reading only after this
    // returns.
    file.Flush();
    auto lines = Lines(file.path());
    ASSERT_EQ(lines.size(), 1u);
    auto object = Json(lines[0]);
    EXPECT_EQ(Text(object, "event"), "quote \" back\\slash\nline\x01");
    EXPECT_EQ(Text(*object.Find("parameters"), "a b"), "1");
    EXPECT_FALSE(Text(object, "time").empty());
    EXPECT_EQ(object.Find("numbers")->Elements().size(), 3u);
}

TEST(AnalyticsEventFile, AFullFileBecomesTheOlderCopyAndANewOneStarts) {
    testing_support::TempDir dir;
    AnalyticsEventFile file(dir.path() / "events.jsonl", 1000);
    // The padding makes a line at least 56 characters before its time is added, so 40 lines exceed
    // the 2000 bytes that the current file and its older copy can hold together. More than one
    // changeover is therefore certain.
    for (int i = 0; i < 40; ++i)
        file.Append([i](std::string& json) {
            AnalyticsEventFile::AppendKey(json, "n");
            // Value and padding are written raw here, so the comma and the quotes that the helpers
            // would add are part of the text.
            json += std::to_string(i) + std::string(", \"pad\": \"") + std::string(40, 'x') + "\"";
        });
    file.Flush();
    const auto current = Lines(file.path());
    const auto older = Lines(file.rotatedPath());
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_LE(std::filesystem::file_size(file.path()), 1000u);
    EXPECT_LE(std::filesystem::file_size(file.rotatedPath()), 1000u);
    EXPECT_EQ(Json(current.back()).Find("n")->NumberText(), "39") << "the newest line is in the current file";
    // Fewer than 40 lines in both files together proves that an earlier copy was replaced and not
    // kept beside the newer one.
    EXPECT_LT(current.size() + older.size(), 40u) << "only one older copy is kept";
}

namespace {
class DesktopStandIns : public services_test::ServicesTest {};
}  // namespace

TEST_F(DesktopStandIns, EachServiceWritesWhatItWasSentToItsOwnFile) {
    testing_support::TempDir folder;
    plyfold::ServiceSdks::InstallDesktopStandIns(folder.path());
    auto* social = plyfold::ServiceSdks::social();
    social->Initialize({});
    // The two calls differ in reach: this event turns up in the app analytics file as well, while
    // the typed one below does not, hence the single line expected there.
    plyfold::SorrelUtils::LogEvent("plyfold_create", plyfold::AnalyticsParameters{{"id", "fox"}, {"uiPath", "a b"}});
    plyfold::AnalyticsAPI::LogEvent("typed", {{"count", int32_t{3}}, {"flag", true}});
    Frame();
    plyfold::ServiceSdks::Clear();  // writes what they hold

    auto events = Lines(folder.path() / plyfold::DesktopEventAnalyticsSdk::FileName);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(Text(Json(events[0]), "event"), "plyfold_create");
    EXPECT_EQ(Text(*Json(events[0]).Find("parameters"), "uiPath"), "a b");

    auto app = Lines(folder.path() / plyfold::DesktopAppAnalyticsSdk::FileName);
    ASSERT_EQ(app.size(), 1u);
    EXPECT_EQ(Text(Json(app[0]), "event"), "plyfold_create");

    auto socialLines = Lines(folder.path() / plyfold::DesktopSocialSdk::FileName);
    ASSERT_EQ(socialLines.size(), 2u);
    const auto typed = Json(socialLines[1]);
    EXPECT_EQ(Text(typed, "appEvent"), "typed");
    // The flag must come back as a JSON boolean; turned into text it would be the string "true"
    // and IsBool would fail.
    EXPECT_TRUE(typed.Find("parameters")->Find("flag")->IsBool()) << "the social service keeps every kind";
    // The event was logged without a sum, and the key is still written, with null, so a reader can
    // tell no sum from a sum of zero.
    EXPECT_TRUE(typed.Find("valueToSum")->IsNull());
}
