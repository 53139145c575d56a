/*
 * Tests random choice, ranges, coin flips and saved generator state in RandomUtil, along with the
 * list extension and the engine's own generator. RandomUtil draws from one generator held in
 * static state, which the fixture seeds before each test and releases afterwards. Statistical
 * tests use many draws under a fixed seed, while edge cases install a Scripted generator or pass
 * the draw directly, so the exact boundary between two items can be hit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/EngineRandom.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Exception.h"
#include "engine/core/OrderedMap.h"
#include "foundation/ListExtensions.h"
#include "foundation/RandomUtil.h"

namespace sample {
enum class Outcome { Nothing = 0, Coin = 1, Card = 2 };
}
ENGINE_DESCRIBE_ENUM(sample::Outcome, Nothing, Coin, Card)

using plyfold::RandomUtil;
using sample::Outcome;

namespace {

// The generator outlives a single test, so one that installs a Scripted generator would otherwise
// leave it in place for the next. Tests that need a particular sequence seed again themselves.
class RandomUtilTest : public ::testing::Test {
protected:
    void SetUp() override { RandomUtil::SetSeed(20240611); }
    void TearDown() override { RandomUtil::SetRandom(nullptr); }
};

float Weight(const std::pair<std::string, float>& item) { return item.second; }

// Gives the listed draws in turn, over and over.
class Scripted : public plyfold::RandomGenerator {
public:
    // The base class needs a seed, but the overridden NextDouble does not use it. The list must
    // not be empty, because its size is the divisor in the modulo below.
    explicit Scripted(std::vector<double> draws) : RandomGenerator(0), draws_(std::move(draws)) {}
    // With the draws 0.2 and 0.6, successive calls give 0.2, 0.6, 0.2 and so on.
    double NextDouble() override { return draws_[next_++ % draws_.size()]; }

private:
    std::vector<double> draws_;
    size_t next_ = 0;
};

}  // namespace

TEST_F(RandomUtilTest, WeightedWalkTakesTheFirstItemWhoseRunningSumExceedsTheDraw) {
    // The total is 4, so A owns the draws from 0 up to but excluding 0.25, and B owns the rest.
    const std::vector<std::pair<std::string, float>> items{{"A", 1}, {"B", 3}};
    struct Case {
        float draw;
        const char* expected;
    };
    // Running sums 0.25 and 1; the comparison is strict.
    for (const Case& c : {Case{0.0f, "A"}, Case{0.2f, "A"}, Case{0.25f, "B"}, Case{0.9999999f, "B"}}) {
        auto chosen = RandomUtil::GetElementWeighted(c.draw, items, Weight);
        ASSERT_TRUE(chosen.has_value()) << c.draw;
        EXPECT_EQ(chosen->first, c.expected) << c.draw;
    }
}

TEST_F(RandomUtilTest, ZeroWeightsAreNeverChosenAndAPositiveTotalAlwaysChoosesSomething) {
    const std::vector<std::pair<std::string, float>> items{{"A", 0}, {"B", 2}, {"C", 0}};
    // At draw 0 the running sum after A is also 0, and the strict comparison skips it. The last
    // value is the largest float below 1, which B still covers, so C is not reached.
    for (float draw : {0.0f, 0.5f, 0.99999994f}) {
        auto chosen = RandomUtil::GetElementWeighted(draw, items, Weight);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->first, "B") << draw;
    }
    // Ten weights of 0.1 do not sum to exactly 1 in single precision; a draw above the final sum
    // still takes the last positive item.
    std::vector<std::pair<std::string, float>> tenths;
    for (int i = 0; i < 10; ++i) tenths.emplace_back(std::to_string(i), 0.1f);
    // The trailing zero weight makes the fallback visible: it must return to item 9 and not simply
    // take the last entry.
    tenths.emplace_back("zero", 0.0f);
    auto chosen = RandomUtil::GetElementWeighted(0.99999994f, tenths, Weight);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->first, "9");
    for (int i = 0; i < 2000; ++i) EXPECT_TRUE(RandomUtil::GetRandomElementWeighted(tenths, Weight).has_value());
}

TEST_F(RandomUtilTest, NothingToChooseGivesNone) {
    const std::vector<std::pair<std::string, float>> zeros{{"A", 0}, {"B", 0}};
    EXPECT_FALSE(RandomUtil::GetRandomElementWeighted(zeros, Weight).has_value());
    EXPECT_FALSE(RandomUtil::GetRandomElementWeighted(std::vector<std::pair<std::string, float>>{}, Weight));
    EXPECT_FALSE(RandomUtil::GetRandomElementWeighted(engine::OrderedMap<Outcome, float>{}).has_value());
    // An absent result lets the caller supply its own default, here Nothing, even though the map
    // holds a Card of weight 0.
    EXPECT_EQ(RandomUtil::GetRandomElementWeighted(engine::OrderedMap<Outcome, float>{{Outcome::Card, 0}})
                  .value_or(Outcome::Nothing),
              Outcome::Nothing);
    const std::vector<int*> none;
    // For pointer items the function returns the pointer itself, not an optional, so null stands
    // for no choice.
    EXPECT_EQ(RandomUtil::GetRandomElement(none), nullptr);  // pointer items are their own none
}

TEST_F(RandomUtilTest, WeightedDictionaryFollowsTheWeightsStatistically) {
    engine::OrderedMap<Outcome, float> weights{{Outcome::Nothing, 1}, {Outcome::Coin, 3}, {Outcome::Card, 6}};
    std::map<Outcome, int> counts;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        auto chosen = RandomUtil::GetRandomElementWeighted(weights);
        ASSERT_TRUE(chosen.has_value());
        ++counts[*chosen];
    }
    // The weights add up to 10, which gives shares of 0.1, 0.3 and 0.6. With 100000 draws the
    // standard deviation is below 0.002, so a tolerance of 0.01 is ample.
    EXPECT_NEAR(counts[Outcome::Nothing] / double(draws), 0.1, 0.01);
    EXPECT_NEAR(counts[Outcome::Coin] / double(draws), 0.3, 0.01);
    EXPECT_NEAR(counts[Outcome::Card] / double(draws), 0.6, 0.01);

    // Weights are relative to their total, so a lone weight of 0.3 is chosen every time and not in
    // 30 % of the calls.
    engine::OrderedMap<Outcome, float> single{{Outcome::Coin, 0.3f}};
    for (int i = 0; i < 100; ++i) EXPECT_EQ(RandomUtil::GetRandomElementWeighted(single), Outcome::Coin);
}

TEST_F(RandomUtilTest, TheSameSeedGivesTheSameChoices) {
    const std::vector<int> items{1, 2, 3, 4, 5, 6, 7};
    RandomUtil::SetSeed(7);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(*RandomUtil::GetRandomElement(items));
    // Seeding again restarts the sequence; without it the second run would continue after the
    // first 50 draws.
    RandomUtil::SetSeed(7);
    std::vector<int> second;
    for (int i = 0; i < 50; ++i) second.push_back(*RandomUtil::GetRandomElement(items));
    EXPECT_EQ(first, second);
}

TEST_F(RandomUtilTest, UniformWalkAlwaysYieldsAnItemOfANonEmptySequence) {
    // 1/12 summed twelve times in single precision stays below 1: draws above it take the last.
    float sum = 0;
    for (int i = 0; i < 12; ++i) sum += 1.0f / 12.0f;
    ASSERT_LT(sum, 1.0f);
    const std::vector<int> twelve{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        // Starts at a value that is neither a valid index nor the -1 used for no choice, so a call
        // that failed to write it would be noticed. Items equal their positions, which allows the
        // direct comparison below.
        int idx = -2;
        auto item = RandomUtil::GetRandomElement(twelve, idx);
        ASSERT_TRUE(item.has_value());
        EXPECT_EQ(*item, idx);
        seen.insert(idx);
    }
    EXPECT_EQ(seen.size(), 12u);

    int idx = 5;
    EXPECT_FALSE(RandomUtil::GetRandomElement(std::vector<int>{}, idx).has_value());
    EXPECT_EQ(idx, -1);
    EXPECT_EQ(RandomUtil::GetRandomElement(std::vector<std::string>{"only"}, idx), "only");
    EXPECT_EQ(idx, 0);
}

TEST_F(RandomUtilTest, SeveralElementsWithAndWithoutReplacement) {
    const std::vector<std::string> items{"a", "b", "c"};
    // Without replacement the count is capped by the list, so asking for 5 of 3 returns each item
    // once. The order is random, hence the comparison as multisets.
    auto without = RandomUtil::GetRandomElements(items, 5);
    EXPECT_EQ(std::multiset<std::string>(without.begin(), without.end()),
              std::multiset<std::string>(items.begin(), items.end()));
    auto with = RandomUtil::GetRandomElements(items, 5, true);
    EXPECT_EQ(with.size(), 5u);
    for (const auto& item : with) EXPECT_TRUE(item == "a" || item == "b" || item == "c");
    EXPECT_TRUE(RandomUtil::GetRandomElements(items, 0).empty());
    EXPECT_TRUE(RandomUtil::GetRandomElements(items, -3).empty());
    // Replacement cannot help when there is nothing to draw from, so the result is empty here too.
    EXPECT_TRUE(RandomUtil::GetRandomElements(std::vector<std::string>{}, 2, true).empty());
}

TEST_F(RandomUtilTest, RangesAndCoinFlips) {
    // The upper bound is normally excluded, but equal bounds return that value instead of failing.
    // Reversed bounds throw.
    EXPECT_EQ(RandomUtil::GetRandomInt(4, 4), 4);
    EXPECT_THROW(RandomUtil::GetRandomInt(5, 4), std::out_of_range);
    std::set<int> ints;
    for (int i = 0; i < 2000; ++i) {
        int v = RandomUtil::GetRandomInt(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        ints.insert(v);
        float f = RandomUtil::GetRandomFloat(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LT(f, 2.0f);
        EXPECT_FALSE(RandomUtil::FlipCoin(0));
        EXPECT_FALSE(RandomUtil::FlipCoin(-1));
        EXPECT_TRUE(RandomUtil::FlipCoin(1));
    }
    // The possible values are -2, -1, 0, 1 and 2, and 2000 draws should meet each of them.
    EXPECT_EQ(ints.size(), 5u);
    // Extreme bounds do not overflow.
    int wide = RandomUtil::GetRandomInt(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST_F(RandomUtilTest, DrawsStayBelowOneAlsoAfterNarrowingToFloat) {
    for (int i = 0; i < 100000; ++i) ASSERT_LT(RandomUtil::Random().NextDouble(), 1.0);
    // The largest draw rounds up to 1.0f when narrowed; the float range still excludes its maximum.
    RandomUtil::SetRandom(std::make_shared<Scripted>(std::vector<double>{std::nextafter(1.0, 0.0)}));
    EXPECT_LT(RandomUtil::GetRandomFloat(0.0f, 1.0f), 1.0f);
    EXPECT_LT(RandomUtil::GetRandomFloat(10.0f, 20.0f), 20.0f);
    EXPECT_EQ(RandomUtil::GetRandomInt(0, 10), 9);
    EXPECT_EQ(*RandomUtil::GetRandomElement(std::vector<int>{1, 2, 3}), 3);
}

TEST_F(RandomUtilTest, SharedDrawDecidesTheWeightedDictionaryChoice) {
    engine::OrderedMap<Outcome, float> weights{{Outcome::Coin, 1}, {Outcome::Card, 3}};
    // Each choice uses one draw. The boundary is 1 / 4 = 0.25, so 0.2 takes Coin, 0.25 already
    // takes Card, and 0 takes Coin again.
    RandomUtil::SetRandom(std::make_shared<Scripted>(std::vector<double>{0.2, 0.25, 0.0}));
    EXPECT_EQ(RandomUtil::GetRandomElementWeighted(weights), Outcome::Coin);
    EXPECT_EQ(RandomUtil::GetRandomElementWeighted(weights), Outcome::Card);
    EXPECT_EQ(RandomUtil::GetRandomElementWeighted(weights), Outcome::Coin);

    // The caller's total replaces the computed one: with 8 in place of 4 the sums are 0.125 and 0.5,
    // so a draw of 0.2 takes B (A under the true total), and 0.6, beyond both sums, takes the last
    // positive item.
    const std::vector<std::pair<std::string, float>> items{{"A", 1}, {"B", 3}};
    RandomUtil::SetRandom(std::make_shared<Scripted>(std::vector<double>{0.2, 0.6}));
    EXPECT_EQ(RandomUtil::GetRandomElementWeighted(items, Weight, 8.0f)->first, "B");
    EXPECT_EQ(RandomUtil::GetRandomElementWeighted(items, Weight, 8.0f)->first, "B");
    // A total of 0 given by the caller means nothing to choose, even though the weights themselves
    // are positive.
    EXPECT_FALSE(RandomUtil::GetRandomElementWeighted(items, Weight, 0.0f).has_value());
}

TEST_F(RandomUtilTest, SerialisedStateRestoresTheSameSequence) {
    // Moves the generator past its seeded start, so restoring only the seed would not reproduce
    // the sequence.
    RandomUtil::GetRandomInt(0, 100);
    // The state must be saved before the expected values are drawn, since each draw advances it.
    auto bytes = RandomUtil::SerializeRandom();
    std::vector<int> expected;
    for (int i = 0; i < 20; ++i) expected.push_back(RandomUtil::GetRandomInt(0, 1000));
    RandomUtil::SetRandom(RandomUtil::DeserializeRandom(bytes));
    std::vector<int> replayed;
    for (int i = 0; i < 20; ++i) replayed.push_back(RandomUtil::GetRandomInt(0, 1000));
    EXPECT_EQ(replayed, expected);

    const std::vector<uint8_t> junk{1, 2, 3};
    EXPECT_THROW(RandomUtil::DeserializeRandom(junk), engine::FormatException);
    // Half of a valid state must be rejected as well, not only bytes that never were one.
    bytes.resize(bytes.size() / 2);
    EXPECT_THROW(RandomUtil::DeserializeRandom(bytes), engine::FormatException);
}

TEST(ListExtensionsRandomItem, CallsInQuickSuccessionDoNotRepeatOneIndex) {
    std::vector<int> items(16);
    for (int i = 0; i < 16; ++i) items[static_cast<size_t>(i)] = i;
    std::set<int> seen;
    // Items equal their indexes, so the set counts distinct indexes. A generator seeded from the
    // clock on every call could return the same one throughout such a fast loop.
    for (int i = 0; i < 200; ++i) seen.insert(plyfold::ListExtensions::RandomItem(items));
    EXPECT_GT(seen.size(), 8u);
    EXPECT_THROW(plyfold::ListExtensions::RandomItem(std::vector<int>{}), std::out_of_range);
}

// The bounds differ from RandomUtil's: Value and the float Range may return their maximum, while
// the integer Range excludes it unless both bounds are equal. The sphere and circle samples are
// checked by squared length, which needs no root because the radius is 1.
TEST(EngineRandom, ValuesStayInTheirRangesAndFollowTheSeed) {
    engine::EngineRandom::SetSeed(3);
    const float first = engine::EngineRandom::Value();
    engine::EngineRandom::SetSeed(3);
    EXPECT_EQ(engine::EngineRandom::Value(), first);
    for (int i = 0; i < 2000; ++i) {
        float v = engine::EngineRandom::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        glm::vec3 s = engine::EngineRandom::InsideUnitSphere();
        ASSERT_LE(s.x * s.x + s.y * s.y + s.z * s.z, 1.0f);
        glm::vec2 c = engine::EngineRandom::InsideUnitCircle();
        ASSERT_LE(c.x * c.x + c.y * c.y, 1.0f);
        int r = engine::EngineRandom::Range(2, 5);
        ASSERT_GE(r, 2);
        ASSERT_LT(r, 5);
        float f = engine::EngineRandom::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(engine::EngineRandom::Range(4, 4), 4);
}
