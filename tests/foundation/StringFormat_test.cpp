/*
 * Checks the text helpers for clock times, for placeholder formatting that never throws at its
 * caller in the cases tried, and for printing maps as key:value lists. Each expectation compares
 * whole text, apart from one huge time where only the leading part matters.
 */
#include <gtest/gtest.h>

#include "engine/core/BigInteger.h"
#include "engine/core/OrderedMap.h"
#include "foundation/StringFormat.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>

using plyfold::StringFormat;

namespace {

// Fractions are cut, not rounded, and the largest unit never wraps: 4000 s is 66 * 60 + 40, hence
// "66:40", and 90000 s gives 25 hours. For -30 s the minutes are floor(-0.5) = -1 while the
// remainder stays -30.
TEST(StringFormat, ClockTextsFloorInSinglePrecision) {
    EXPECT_EQ(StringFormat::TimeFormatMinSec(59.9f), "00:59");
    EXPECT_EQ(StringFormat::TimeFormatMinSec(4000.0f), "66:40");
    EXPECT_EQ(StringFormat::TimeFormatMinSec(0.0f), "00:00");
    EXPECT_EQ(StringFormat::TimeFormatHourMinSec(3725.0f), "01:02:05");
    EXPECT_EQ(StringFormat::TimeFormatHourMinSec(90000.0f), "25:00:00");
    EXPECT_EQ(StringFormat::TimeFormatHourMin(3725.0f), "01:02");
    EXPECT_EQ(StringFormat::TimeFormatHourMin(3599.99f), "00:59");
    // The remainder keeps the dividend's sign, so a negative time shows negative parts.
    EXPECT_EQ(StringFormat::TimeFormatMinSec(-30.0f), "-01:-30");
    // Not-a-number and huge values stay defined.
    EXPECT_EQ(StringFormat::TimeFormatMinSec(std::nanf("")), "00:00");
    // The hours stop at the largest 32-bit int; eleven characters cover its ten digits and the
    // colon.
    EXPECT_EQ(StringFormat::TimeFormatHourMinSec(1e30f).substr(0, 11), "2147483647:");
}

TEST(StringFormat, SafeFormatGivesTheEmptyTextOnAnyFailure) {
    EXPECT_EQ(StringFormat::SafeFormat("{0} of {1}", "3", "5"), "3 of 5");
    // Two arguments fill only {0} and {1}, so {2} is out of range and the whole result is empty.
    EXPECT_EQ(StringFormat::SafeFormat("{2}", "a", "b"), "");
    EXPECT_EQ(StringFormat::SafeFormat("{0", "a"), "");
    EXPECT_EQ(StringFormat::SafeFormat(std::nullopt, "a"), "");
    EXPECT_EQ(StringFormat::SafeFormat("plain"), "plain");
}

enum class Fruit { Apple, Pear };

TEST(StringFormat, DictionaryPrettyFormatKeepsTheOrderAndDropsTheLastDelimiter) {
    EXPECT_EQ(StringFormat::DictionaryPrettyFormat(std::map<std::string, int>{{"coins", 5}}, ", "),
              "coins:5");
    EXPECT_EQ(StringFormat::DictionaryPrettyFormat(std::map<std::string, int>{}, ", "), "");

    engine::OrderedMap<std::string, engine::BigInteger> rewards;
    // HEART goes in first and must come out first, though sorting would put COIN ahead. 10^20 does
    // not fit in 64 bits, so it also checks that big values print in full.
    rewards.Add("HEART", engine::BigInteger::Pow(10, 20));
    rewards.Add("COIN", engine::BigInteger(7));
    EXPECT_EQ(StringFormat::DictionaryPrettyFormat(rewards, " | "), "HEART:100000000000000000000 | COIN:7");

    // A null pointer or empty optional prints as nothing, but its key and colon stay.
    std::map<int, std::shared_ptr<std::string>> missing{{1, nullptr},
                                                        {2, std::make_shared<std::string>("two")}};
    EXPECT_EQ(StringFormat::DictionaryPrettyFormat(missing, ";"), "1:;2:two");
    std::map<Fruit, std::optional<double>> fruit{{Fruit::Apple, 0.5}, {Fruit::Pear, std::nullopt}};
    // Enum keys print as numbers; with an empty delimiter "0:0.5" and "1:" run together.
    EXPECT_EQ(StringFormat::DictionaryPrettyFormat(fruit, ""), "0:0.51:");
}

}  // namespace
