/*
 * Exercises lookup, insertion, counting and typed reading on several map types: std::map,
 * std::unordered_map and the engine's OrderedMap. Lookups fall back to a default without changing
 * the map, while AddOrGet and Increment write to it. GetCastValue reads a std::any and converts it
 * to the requested type. Failures in arithmetic or conversion do not reach the caller as
 * exceptions: they end up as error log entries, which the tests collect with a LogCapture that
 * must exist before the call under test.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/BigInteger.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "foundation/DictionaryExtensions.h"

namespace sample {
// Brush is 0 and so doubles as the value-initialised Tool, which is what a failed conversion to
// Tool is expected to give.
enum class Tool { Brush = 0, Sticker = 1, Fill = 2 };
}
ENGINE_DESCRIBE_ENUM(sample::Tool, Brush, Sticker, Fill)

using engine::BigInteger;
using plyfold::DictionaryExtensions;
using sample::Tool;

TEST(DictionaryExtensions, GetGivesTheDefaultForMissingOrNullKeys) {
    const std::map<std::string, int> progress{{"quest_1", 4}};
    EXPECT_EQ(DictionaryExtensions::Get(progress, std::string("quest_1"), -1), 4);
    EXPECT_EQ(DictionaryExtensions::Get(progress, std::string("quest_2"), -1), -1);
    // With no default passed, the result is a value-initialised int, that is 0.
    EXPECT_EQ(DictionaryExtensions::Get(progress, std::string("quest_2")), 0);

    const engine::OrderedMap<std::string, std::string> placements{{"offline", "unit-7"}};
    EXPECT_EQ(DictionaryExtensions::Get(placements, std::string("offline")), "unit-7");
    EXPECT_EQ(DictionaryExtensions::Get(placements, std::string("freeGems"), std::string("none")), "none");

    int marker = 0;
    const std::unordered_map<const int*, int> byPointer{{&marker, 9}};
    // A null key gives the default here, just as a key that is not in the map does.
    EXPECT_EQ(DictionaryExtensions::Get(byPointer, static_cast<const int*>(nullptr), 5), 5);
    EXPECT_EQ(DictionaryExtensions::Get(byPointer, static_cast<const int*>(&marker), 5), 9);

    // The untyped table: an empty value for a missing key.
    const std::unordered_map<std::string, std::any> table{{"a", std::any(1)}};
    EXPECT_FALSE(DictionaryExtensions::Get(table, std::string("b")).has_value());
    EXPECT_EQ(std::any_cast<int>(DictionaryExtensions::Get(table, std::string("a"))), 1);
}

TEST(DictionaryExtensions, AddOrGetStoresADefaultOnce) {
    engine::OrderedMap<std::string, std::vector<int>> lists;
    // The result has to be a reference into the map: were it a copy, the pushed 1 would be lost
    // and the list read below would not be {1, 2}.
    DictionaryExtensions::AddOrGet(lists, std::string("a")).push_back(1);
    DictionaryExtensions::AddOrGet(lists, std::string("a")).push_back(2);
    EXPECT_EQ(lists.at("a"), (std::vector<int>{1, 2}));
    std::map<int, BigInteger> balances;
    // Asking for a missing key is enough to insert it, hence the size of 1 checked next.
    EXPECT_TRUE(DictionaryExtensions::AddOrGet(balances, 3).IsZero());
    EXPECT_EQ(balances.size(), 1u);
}

TEST(DictionaryExtensions, IncrementCountsInIntegersAndBigIntegers) {
    std::map<std::string, int> counters;
    // A missing key counts as 0, so the first increment stores the amount itself.
    DictionaryExtensions::Increment(counters, std::string("tap"), 5);
    EXPECT_EQ(counters["tap"], 5);
    DictionaryExtensions::Increment(counters, std::string("tap"), -2);
    EXPECT_EQ(counters["tap"], 3);

    engine::OrderedMap<std::string, BigInteger> offline;
    // Both amounts are far beyond 64 bits (9 * 10^20 and 10^20), so a sum that passed through
    // int64_t would not give 10^21.
    DictionaryExtensions::Increment(offline, std::string("COIN"), BigInteger::Parse("900000000000000000000"));
    DictionaryExtensions::Increment(offline, std::string("COIN"), BigInteger::Parse("100000000000000000000"));
    EXPECT_EQ(offline.at("COIN").ToString(), "1000000000000000000000");
}

TEST(DictionaryExtensions, AnIntegerSumOutOfRangeIsLoggedAndNotStored) {
    std::map<std::string, int> counters{{"n", 2147483600}};
    engine::LogCapture log;
    // 2147483600 + 100 is 2147483700, above the int limit of 2147483647. The old value stays and
    // the error is logged; the sum neither wraps nor saturates.
    DictionaryExtensions::Increment(counters, std::string("n"), 100);
    EXPECT_EQ(counters["n"], 2147483600);
    EXPECT_TRUE(log.Contains("CastExeception: ", engine::LogLevel::Error));
}

TEST(DictionaryExtensions, GetCastValueConvertsBetweenBasicTypes) {
    const std::map<std::string, std::any> parameters{
        {"count", std::any(3)},          {"text", std::any(std::string("42"))},
        {"ratio", std::any(2.5)},        {"tool", std::any(std::string("sticker"))},
        {"toolNumber", std::any(2L)},    {"flag", std::any(std::string(" true "))},
        {"float", std::any(0.1f)},       {"neg", std::any(std::string("-7"))},
        {"bad", std::any(std::string("x"))}, {"big", std::any(int64_t{1} << 40)},
        {"list", std::any(std::vector<int>{1, 2})},
    };
    // The stored type and the requested type are independent: one int 3 reads as int, double, text
    // and, further down, as a bool that is true because it is not zero.
    EXPECT_EQ(DictionaryExtensions::GetCastValue<int>(parameters, "count"), 3);
    EXPECT_EQ(DictionaryExtensions::GetCastValue<double>(parameters, "count"), 3.0);
    EXPECT_EQ(DictionaryExtensions::GetCastValue<std::string>(parameters, "count"), "3");
    EXPECT_EQ(DictionaryExtensions::GetCastValue<int>(parameters, "text"), 42);
    EXPECT_EQ(DictionaryExtensions::GetCastValue<int64_t>(parameters, "neg"), -7);
    EXPECT_EQ(DictionaryExtensions::GetCastValue<int>(parameters, "ratio"), 2);  // half to even
    EXPECT_EQ(DictionaryExtensions::GetCastValue<std::string>(parameters, "ratio"), "2.5");
    // The text is the shortest one for a float. Widening 0.1f to double first would give
    // 0.10000000149011612.
    EXPECT_EQ(DictionaryExtensions::GetCastValue<std::string>(parameters, "float"), "0.1");
    // Text is matched to the member name without regard to case; the next line goes by the
    // member's number.
    EXPECT_EQ(DictionaryExtensions::GetCastValue<Tool>(parameters, "tool"), Tool::Sticker);
    EXPECT_EQ(DictionaryExtensions::GetCastValue<Tool>(parameters, "toolNumber"), Tool::Fill);
    // Blanks around the word do not matter.
    EXPECT_TRUE(DictionaryExtensions::GetCastValue<bool>(parameters, "flag"));
    EXPECT_TRUE(DictionaryExtensions::GetCastValue<bool>(parameters, "count"));
    EXPECT_EQ(DictionaryExtensions::GetCastValue<int64_t>(parameters, "big"), int64_t{1} << 40);
    // A type outside the basic ones can still be read when the stored type is exactly the
    // requested one.
    EXPECT_EQ(DictionaryExtensions::GetCastValue<std::vector<int>>(parameters, "list"), (std::vector<int>{1, 2}));
    EXPECT_EQ(DictionaryExtensions::GetCastValue<int>(parameters, "absent"), 0);
}

TEST(DictionaryExtensions, GetCastValueLogsFailuresAndGivesTheDefault) {
    const std::map<std::string, std::any> parameters{
        {"bad", std::any(std::string("x"))},  {"big", std::any(int64_t{1} << 40)},
        {"tool", std::any(std::string("Eraser"))}, {"neg", std::any(-1)},
        {"list", std::any(std::vector<int>{1})},
    };
    struct Case {
        // The conversion is wrapped in a function so that it runs inside the loop, after that
        // case's LogCapture has been created, and not while the array is being built.
        std::function<bool()> isDefault;
        const char* what;
    };
    const Case cases[] = {
        {[&] { return DictionaryExtensions::GetCastValue<int>(parameters, "bad") == 0; }, "text that is no number"},
        {[&] { return DictionaryExtensions::GetCastValue<int>(parameters, "big") == 0; }, "out of int range"},
        {[&] { return DictionaryExtensions::GetCastValue<uint32_t>(parameters, "neg") == 0u; }, "negative to unsigned"},
        {[&] { return DictionaryExtensions::GetCastValue<Tool>(parameters, "tool") == Tool::Brush; }, "no member"},
        {[&] { return DictionaryExtensions::GetCastValue<bool>(parameters, "bad") == false; }, "no boolean"},
        {[&] { return DictionaryExtensions::GetCastValue<std::string>(parameters, "list").empty(); }, "no basic type"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the count of one error from including earlier cases.
        engine::LogCapture log;
        EXPECT_TRUE(c.isDefault()) << c.what;
        auto errors = log.Messages(engine::LogLevel::Error);
        // ASSERT stops the test here when nothing was logged, since errors[0] below would then be
        // out of bounds.
        ASSERT_EQ(errors.size(), 1u) << c.what;
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(errors[0].rfind("CastExeception: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find("Stacktrace: "), std::string::npos) << errors[0];
    }
}
