/*
 * Checks that iteration follows insertion order: replacing a value keeps its key's place, a
 * refused duplicate changes nothing, and a removal closes the gap.
 */
#include <gtest/gtest.h>

#include "engine/core/OrderedMap.h"

#include <string>

TEST(OrderedMap, KeepsInsertionOrderThroughRemovalAndReplacement) {
    engine::OrderedMap<std::string, int> m;
    m.Add("c", 1);
    m.Add("a", 2);
    m.Add("b", 3);
    EXPECT_FALSE(m.Add("a", 9));
    m.Set("a", 4);
    m.Remove("c");
    m["d"] = 5;
    std::string order;
    for (auto& [k, v] : m) order += k + std::to_string(v);
    EXPECT_EQ(order, "a4b3d5");
    EXPECT_EQ(m.index_of("d"), 2);
    EXPECT_EQ(m.find("c"), nullptr);
}
