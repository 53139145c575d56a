/*
 * Checks the collection helpers: picking extremes, grouping, joining to text, swapping, growing
 * lists, safe indexing and comparing arrays. Each test builds its own small data and calls static
 * helpers or a shared comparer, so the tests do not depend on each other. Much of the weight lies
 * on the edges: empty and null input, ties, and indices outside the range.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/BigInteger.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "foundation/ArrayEqualityComparer.h"
#include "foundation/ArrayUtil.h"
#include "foundation/IEnumerableExtensions.h"
#include "foundation/ListExtensions.h"
#include "foundation/ListUtil.h"

using plyfold::IEnumerableExtensions;

namespace {
struct Tier {
    std::string name;
    int level;
};
}  // namespace

TEST(IEnumerableExtensions, MaxAndMinKeepTheFirstOfEqualKeys) {
    const std::vector<Tier> tiers{{"a", 3}, {"b", 5}, {"c", 5}, {"d", 1}, {"e", 1}};
    auto level = [](const Tier& t) { return t.level; };
    // "b" and "c" both have level 5 and "d" and "e" both have level 1; the earlier one wins in
    // each case.
    EXPECT_EQ(IEnumerableExtensions::MaxByOrDefault(tiers, level)->name, "b");
    EXPECT_EQ(IEnumerableExtensions::MinByOrDefault(tiers, level)->name, "d");
    // An empty list of values gives an empty optional, while a list of pointers, further down,
    // gives a null pointer.
    EXPECT_FALSE(IEnumerableExtensions::MaxByOrDefault(std::vector<Tier>{}, level).has_value());
    EXPECT_FALSE(IEnumerableExtensions::MinByOrDefault(std::vector<Tier>{}, level).has_value());

    // A comparer that reverses the order turns the maximum into the first minimum.
    auto reversed = [](int a, int b) { return b - a; };
    EXPECT_EQ(IEnumerableExtensions::MaxByOrDefault(tiers, level, reversed)->name, "d");

    std::vector<const Tier*> pointers{&tiers[0], &tiers[1]};
    EXPECT_EQ(IEnumerableExtensions::MaxByOrDefault(pointers, [](const Tier* t) { return t->level; }), &tiers[1]);
    EXPECT_EQ(IEnumerableExtensions::MaxByOrDefault(std::vector<const Tier*>{}, [](const Tier* t) { return t->level; }),
              nullptr);

    // Calling an empty std::function would raise std::bad_function_call; the helper must report it
    // as a bad argument instead.
    std::function<int(const Tier&)> missing;
    EXPECT_THROW(IEnumerableExtensions::MaxByOrDefault(tiers, missing), engine::ArgumentException);
}

TEST(IEnumerableExtensions, ToDictionaryOfListGroupsInOrderOfFirstAppearance) {
    const std::vector<std::pair<std::string, int>> quests{{"daily", 1}, {"main", 2}, {"daily", 3}, {"side", 4},
                                                          {"main", 5}};
    auto groups = IEnumerableExtensions::ToDictionaryOfList(
        quests, [](const auto& q) { return q.first; }, [](const auto& q) { return q.second; });
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups.at_index(0).first, "daily");
    EXPECT_EQ(groups.at_index(1).first, "main");
    EXPECT_EQ(groups.at_index(2).first, "side");
    // Within a group the values keep the order of the source as well.
    EXPECT_EQ(groups.at("daily"), (std::vector<int>{1, 3}));
    EXPECT_EQ(groups.at("main"), (std::vector<int>{2, 5}));
}

TEST(IEnumerableExtensions, PrettyStringsJoinWithoutATrailingDelimiter) {
    const std::vector<int> numbers{1, 2, 3};
    EXPECT_EQ(IEnumerableExtensions::ToPrettyString(numbers, ","), "1,2,3");
    // Without a delimiter the items are joined with a blank.
    EXPECT_EQ(IEnumerableExtensions::ToPrettyString(numbers), "1 2 3");
    EXPECT_EQ(IEnumerableExtensions::ToPrettyString(std::vector<int>{}, ","), "");
    EXPECT_EQ(IEnumerableExtensions::ToPrettyString(numbers, " | ", [](int n) { return std::to_string(n * 10); }),
              "10 | 20 | 30");
    // The function form puts a blank after every item, the last one included.
    EXPECT_EQ(IEnumerableExtensions::ToPrettyString(numbers, [](int n) { return std::to_string(n); }), "1 2 3 ");
    EXPECT_EQ(IEnumerableExtensions::ToPrettyString(std::vector<int>{}, [](int n) { return std::to_string(n); }), "");

    // Whole doubles are written without a decimal part, large ones with a capital E and a signed
    // exponent, and booleans with a capital first letter.
    EXPECT_EQ(IEnumerableExtensions::ToPrettyString(std::vector<double>{0.5, 1e20, 2}, ";"), "0.5;1E+20;2");
    EXPECT_EQ(IEnumerableExtensions::ToPrettyString(std::vector<bool>{true, false}), "True False");
    EXPECT_EQ(IEnumerableExtensions::ToPrettyString(std::vector<std::string>{"a", "b"}, ", "), "a, b");
    EXPECT_EQ(IEnumerableExtensions::ToPrettyString(std::vector<engine::BigInteger>{engine::BigInteger(7)}), "7");
}

TEST(ListExtensions, SwapAndReindexAreSuccessiveSwaps) {
    std::vector<std::string> list{"a", "b", "c"};
    // For each position i the element there is swapped with the one at indices[i], in the list as
    // changed so far: a b c becomes c b a, then b c a, then b a c. Picking elements from the
    // original list would give c a b instead.
    plyfold::ListExtensions::Reindex(list, std::vector<int>{2, 0, 1});
    EXPECT_EQ(list, (std::vector<std::string>{"b", "a", "c"}));
    // Each position is swapped with itself, so nothing moves.
    plyfold::ListExtensions::Reindex(list, std::vector<int>{0, 1, 2});
    EXPECT_EQ(list, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_THROW(plyfold::ListExtensions::Swap(list, 0, 3), std::out_of_range);
    EXPECT_THROW(plyfold::ListExtensions::Swap(list, -1, 0), std::out_of_range);

    EXPECT_TRUE(plyfold::ListExtensions::IsEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_TRUE(plyfold::ListExtensions::IsEmpty(std::vector<int>{}));
    EXPECT_FALSE(plyfold::ListExtensions::IsEmpty(list));
}

TEST(ListUtil, AddOrSetGrowsWithDefaultsAndPairsCloseTheLoop) {
    std::vector<std::string> list{"x"};
    // Index 3 lies beyond the single element, so positions 1 and 2 are filled with empty strings.
    // An index already in the list only replaces its element, and a negative one throws.
    plyfold::ListUtil::AddOrSet(list, 3, std::string("d"));
    EXPECT_EQ(list, (std::vector<std::string>{"x", "", "", "d"}));
    plyfold::ListUtil::AddOrSet(list, 0, std::string("a"));
    EXPECT_EQ(list.front(), "a");
    EXPECT_THROW(plyfold::ListUtil::AddOrSet(list, -1, std::string("z")), std::out_of_range);

    using Pairs = std::vector<std::pair<char, char>>;
    const std::vector<char> abc{'A', 'B', 'C'};
    EXPECT_EQ(plyfold::ListUtil::GetAllPairs(abc, false), (Pairs{{'A', 'B'}, {'B', 'C'}}));
    // By default the last element is also paired with the first. One element is then paired with
    // itself, and an empty list has nothing to close.
    EXPECT_EQ(plyfold::ListUtil::GetAllPairs(abc), (Pairs{{'A', 'B'}, {'B', 'C'}, {'C', 'A'}}));
    EXPECT_EQ(plyfold::ListUtil::GetAllPairs(std::vector<char>{'A'}), (Pairs{{'A', 'A'}}));
    EXPECT_TRUE(plyfold::ListUtil::GetAllPairs(std::vector<char>{}).empty());
}

// The index is 64 bits wide and must be checked before any narrowing: cut to 32 bits, INT64_MIN
// would become 0 and wrongly give 10.
TEST(ArrayUtil, ElementAtSafeFallsBackOutsideTheArray) {
    const std::vector<int> costs{10, 20, 30};
    struct Case {
        int64_t index;
        int expected;
    };
    for (const Case& c : {Case{0, 10}, Case{2, 30}, Case{-1, 2147483647}, Case{3, 2147483647},
                          Case{INT64_MAX, 2147483647}, Case{INT64_MIN, 2147483647}})
        EXPECT_EQ(plyfold::ArrayUtil::ElementAtSafe(costs, c.index, 2147483647), c.expected) << c.index;
    // Without a given fallback the result is the element type's default, 0 for int. A null array
    // counts as having no elements.
    EXPECT_EQ(plyfold::ArrayUtil::ElementAtSafe(costs, 5), 0);
    EXPECT_EQ(plyfold::ArrayUtil::ElementAtSafe(static_cast<const std::vector<int>*>(nullptr), 0, 7), 7);
    const std::string* sprites[] = {nullptr};
    EXPECT_EQ(plyfold::ArrayUtil::ElementAtSafe(sprites, 4), nullptr);
}

TEST(ArrayEqualityComparer, ElementWiseEqualityAndHash) {
    const auto& comparer = plyfold::ArrayEqualityComparer<int>::Default();
    // d begins with all of a, so the lengths must be compared as well as the elements.
    const std::vector<int> a{1, 2}, b{1, 2}, c{1, 3}, d{1, 2, 0};
    EXPECT_TRUE(comparer.Equals(&a, &a));
    EXPECT_TRUE(comparer.Equals(&a, &b));
    EXPECT_TRUE(comparer.Equals(nullptr, nullptr));
    EXPECT_FALSE(comparer.Equals(&a, nullptr));
    EXPECT_FALSE(comparer.Equals(nullptr, &a));
    EXPECT_FALSE(comparer.Equals(a, c));
    EXPECT_FALSE(comparer.Equals(a, d));

    // Null hashes to 0 and an empty array to the starting value 17, which keeps the two apart.
    EXPECT_EQ(comparer.GetHashCode(nullptr), 0);
    EXPECT_EQ(comparer.GetHashCode(std::vector<int>{}), 17);
    // Each step multiplies by 31 and adds the element: 17 * 31 + 1 = 528, then 528 * 31 + 2 =
    // 16370.
    EXPECT_EQ(comparer.GetHashCode(a), 16370);
    EXPECT_EQ(comparer.GetHashCode(a), comparer.GetHashCode(b));
    // The arithmetic wraps instead of overflowing.
    const std::vector<int> big(10, 2147483647);
    EXPECT_NO_THROW(comparer.GetHashCode(big));
    EXPECT_EQ(comparer.GetHashCode(std::vector<int>{-1}), 17 * 31 - 1);
}
