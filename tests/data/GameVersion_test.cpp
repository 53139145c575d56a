/*
 * Checks how a version text becomes a list of integers, how two versions compare, and how a
 * version is hashed and stored as JSON. The comparison, hash and JSON tests build their inputs
 * through the parser, so a change there shows up in them too. Having no list and having an empty
 * list are separate states: both compare as zeros, but they hash differently. The last test ties
 * the type to the version the running build reports.
 */
#include <gtest/gtest.h>

#include "data/GameJsonSerializationSettings.h"
#include "data/GameVersion.h"
#include "data/GameVersions.h"
#include "engine/json/Json.h"
#include "engine/platform/Application.h"

#include <optional>
#include <vector>

using plyfold::GameVersion;

TEST(GameVersion, ParsesEachPieceLeniently) {
    struct Case {
        const char* text;
        std::vector<int32_t> parts;
    };
    // A piece that is not a whole number as it stands becomes 0 and keeps its place, so
    // "1.2.3-beta" ends in 0, not 3. Blanks and a sign are accepted. 99999999999 does not fit an
    // int32_t and also gives 0.
    const Case cases[] = {
        {"1.0.2", {1, 0, 2}},   {"1..3", {1, 0, 3}},     {"2.x", {2, 0}},
        {"1.2.3-beta", {1, 2, 0}}, {" 4 .+5", {4, 5}},   {"3.99999999999", {3, 0}},
        {"-1.2", {-1, 2}},      {"7", {7}},              {".", {0, 0}},
    };
    for (const Case& c : cases) {
        GameVersion v(c.text);
        ASSERT_TRUE(v.versionIntegers.has_value()) << c.text;
        EXPECT_EQ(*v.versionIntegers, c.parts) << c.text;
    }
    // Empty text gives a list with no parts rather than one zero part. That is what makes it
    // invalid, while "0.0.0" is valid.
    GameVersion empty("");
    ASSERT_TRUE(empty.versionIntegers.has_value());
    EXPECT_TRUE(empty.versionIntegers->empty());
    EXPECT_FALSE(empty.Valid());
    EXPECT_TRUE(GameVersion("0.0.0").Valid());
}

TEST(GameVersion, ComparesPartByPartAsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"1.0.0", "1.0.0", 0},  {"1.0.0", "1.0.1", -1}, {"1.0.1", "1.0.2", -1}, {"1.0.2", "1.0.2.1", -1},
        {"1.0.2", "1.0.1", 1},  {"1.0.2.1", "1.0.2", 1}, {"1.0.2.1", "1.1.0", -1}, {"1.1.0", "1.1.1", -1},
        {"1.0", "1.0.0", 0},    {"0.0.0", "0.3.0", -1}, {"0.3.0", "0.3.0", 0},   {"0.3.1", "0.3.0", 1},
        {"0.10", "0.3.0", 1},   {"", "0.0", 0},
    };
    for (const Case& c : cases) {
        GameVersion a(c.a), b(c.b);
        EXPECT_EQ(a.CompareTo(b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(b.CompareTo(a), -c.expected) << c.b << " vs " << c.a;
        EXPECT_EQ(a == b, c.expected == 0);
        EXPECT_EQ(a != b, c.expected != 0);
        EXPECT_EQ(a < b, c.expected < 0);
        EXPECT_EQ(a <= b, c.expected <= 0);
        EXPECT_EQ(a > b, c.expected > 0);
        EXPECT_EQ(a >= b, c.expected >= 0);
    }
    // A version without parts (a record that never stored one) compares as all zeros, never fails.
    EXPECT_TRUE(GameVersion() <= GameVersion("0.3.0"));
    EXPECT_TRUE(GameVersion() == GameVersion("0"));
}

TEST(GameVersion, HashesItsPartsArray) {
    EXPECT_EQ(GameVersion().GetHashCode(), 0);
    EXPECT_EQ(GameVersion("").GetHashCode(), 17);
    // The hash starts at 17 and takes hash * 31 + part: 17 * 31 + 1 = 528, then 528 * 31 + 2 =
    // 16370.
    EXPECT_EQ(GameVersion("1.2").GetHashCode(), (17 * 31 + 1) * 31 + 2);
    EXPECT_NE(GameVersion("1.0").GetHashCode(), GameVersion("1.0.0").GetHashCode());
}

TEST(GameVersion, IsStoredAsItsPartsArray) {
    const auto& settings = plyfold::GameJsonSerializationSettings::SaveFileJsonSerializationSettings();
    EXPECT_EQ(engine::json::Serialize(GameVersion("1.4.2"), settings), R"({"versionIntegers":[1,4,2]})");
    // A missing list is written as null, not left out, and reads back as missing.
    EXPECT_EQ(engine::json::Serialize(GameVersion(), settings), R"({"versionIntegers":null})");
    auto back = engine::json::Deserialize<GameVersion>(R"({"versionIntegers":[0,3,0]})", settings);
    EXPECT_EQ(back, GameVersion("0.3.0"));
    EXPECT_FALSE(engine::json::Deserialize<GameVersion>(R"({"versionIntegers":null})", settings).versionIntegers.has_value());
}

TEST(GameVersions, CarryTheBuildsVersion) {
    auto& versions = plyfold::GameVersions::Instance();
    EXPECT_EQ(versions.AppVersion(), engine::Application::version());
    EXPECT_FALSE(versions.BuildNumber().empty());
    EXPECT_EQ(&versions, &plyfold::GameVersions::Instance());
    EXPECT_TRUE(GameVersion(versions.AppVersion()).Valid());
}
