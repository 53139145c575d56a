/*
 * Checks that the semaphore serves waiting coroutines in arrival order and keeps its count within
 * its maximum.
 */
#include "support/EngineFixture.h"

#include "engine/tasks/AsyncSemaphore.h"

using namespace engine;

namespace {
class AsyncSemaphoreTest : public testing_support::EngineTest {};

// Holds the semaphore until the test completes the until source; s and order are references and
// must outlive the coroutine.
Task<void> Hold(AsyncSemaphore& s, std::vector<int>& order, int id, TaskCompletionSource<void> until) {
    co_await s.WaitAsync();
    order.push_back(id);
    co_await until.GetTask();
    s.Release();
}
}  // namespace

TEST_F(AsyncSemaphoreTest, WaitersAreServedInOrderAndTheCountPassesStraightToThem) {
    AsyncSemaphore s(1, 1);
    std::vector<int> order;
    TaskCompletionSource<void> r1, r2, r3;
    auto t1 = Hold(s, order, 1, r1);
    auto t2 = Hold(s, order, 2, r2);
    auto t3 = Hold(s, order, 3, r3);
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_EQ(s.WaitingCount(), 2u);
    r1.TrySetResult();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // Release handed the slot directly to the second holder, so the count never became free for
    // others.
    EXPECT_EQ(s.CurrentCount(), 0);
    r2.TrySetResult();
    r3.TrySetResult();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s.CurrentCount(), 1);
    EXPECT_TRUE(s.TryWait());
    EXPECT_FALSE(s.TryWait());
    // Release returns the count before it, here 0; the count is then at its maximum of 1 and a
    // further release throws.
    EXPECT_EQ(s.Release(), 0);
    EXPECT_THROW(s.Release(), InvalidOperationException);
    EXPECT_THROW(AsyncSemaphore(2, 1), ArgumentOutOfRangeException);
}
