/*
 * Checks the pool's search order, growth and release rules on plain ints, without a scene.
 */
#include "app/ObjectPool.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using plyfold::ObjectPool;

namespace {

// Items number themselves 0, 1, 2 as they are made, so a value is also its position in the pool.
// The counter is held by reference and must outlive the pool.
ObjectPool<int> Counting(int& made, int initialSize) {
    return ObjectPool<int>([&made] { return made++; }, initialSize);
}

}  // namespace

TEST(ObjectPool, FreshPoolHandsOutPositionsOneTwoZeroThenGrows) {
    int made = 0;
    auto pool = Counting(made, 3);
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.GetItem(), 1);
    EXPECT_EQ(pool.GetItem(), 2);
    EXPECT_EQ(pool.GetItem(), 0);
    EXPECT_EQ(pool.GetItem(), 3);  // none free: a new item at the end
    EXPECT_EQ(pool.Count(), 4);
    EXPECT_EQ(pool.CountUsedItems(), 4);
    EXPECT_EQ(pool.lastIndex(), 0);  // the new item does not move the search
}

TEST(ObjectPool, TheSearchGoesOnAfterThePositionLookedAtLast) {
    int made = 0;
    auto pool = Counting(made, 4);
    int a = pool.GetItem();  // 1
    int b = pool.GetItem();  // 2
    pool.ReleaseItem(a);
    EXPECT_EQ(pool.GetItem(), 3);
    EXPECT_EQ(pool.GetItem(), 0);
    EXPECT_EQ(pool.GetItem(), 1);  // free again, found on the next lap
    pool.ReleaseItem(b);
    // 0, 1 and 3 are out; 2 is the one free place, though the search last stopped at 1.
    EXPECT_EQ(pool.CountUsedItems(), 3);
    EXPECT_EQ(pool.GetItem(), 2);
}

TEST(ObjectPool, ReleasingWhatIsNotHandedOutIsLoggedAndChangesNothing) {
    engine::LogCapture log;
    int made = 0;
    auto pool = Counting(made, 0);
    EXPECT_EQ(pool.Count(), 0);
    int item = pool.GetItem();
    pool.ReleaseItem(item);
    pool.ReleaseItem(item);
    pool.ReleaseItem(42);
    // The second release of 0 and the release of 42 warn; the first release was valid.
    EXPECT_EQ(log.Count("This object pool does not contain the item provided: ", engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("provided: 42"));
    EXPECT_EQ(pool.CountUsedItems(), 0);
    EXPECT_EQ(pool.Count(), 1);
}
