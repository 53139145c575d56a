#include "NavFixture.h"

#include <vector>

namespace nav_test {
namespace {

using engine::NavPath;
using engine::NavPathStatus;

class NavRequestsTest : public NavTest {
protected:
    void SetUp() override {
        NavTest::SetUp();
        Load(GroundWithWall());
    }
    std::vector<NavPath> answers;
    int Request(int requestId) {
        return nav().RequestPath({-4, 0, -4}, {4, 0, -4}, [this](const NavPath& p) { answers.push_back(p); }, requestId);
    }
};

TEST_F(NavRequestsTest, AnswersComeFromTheQueueWithTheirIds) {
    int a = Request(7);
    int b = Request(8);
    EXPECT_NE(a, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(nav().IsPending(a));
    EXPECT_TRUE(answers.empty()) << "nothing is answered before the queue runs";
    Frame();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].requestId, 7);
    EXPECT_EQ(answers[0].ticket, a);
    EXPECT_EQ(answers[1].requestId, 8);
    EXPECT_EQ(answers[0].status, NavPathStatus::Complete);
    EXPECT_FALSE(nav().IsPending(a));
    Frame();
    EXPECT_EQ(answers.size(), 2u) << "each request is answered once";
}

TEST_F(NavRequestsTest, CancelledRequestsAnswerCancelledOnceAndAreNotSearched) {
    int a = Request(1);
    int b = Request(2);
    EXPECT_TRUE(nav().Cancel(a));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, NavPathStatus::Cancelled);
    EXPECT_EQ(answers[0].requestId, 1);
    EXPECT_TRUE(answers[0].corners.empty());
    EXPECT_FALSE(nav().Cancel(a));
    Frame();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].ticket, b);
    EXPECT_FALSE(nav().Cancel(b)) << "an answered request cannot be cancelled";
}

TEST_F(NavRequestsTest, PerFrameBudgetAndOnDemandProcessing) {
    nav().maxRequestsPerFrame = 2;
    for (int i = 0; i < 5; ++i) Request(i);
    Frame();
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(nav().pendingCount(), 3u);
    nav().ProcessRequests();
    EXPECT_EQ(answers.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(answers[static_cast<size_t>(i)].requestId, i) << "oldest first";
}

TEST_F(NavRequestsTest, ARequestMadeByAnAnswerWaitsForTheNextRound) {
    nav().RequestPath({-4, 0, -4}, {4, 0, -4}, [this](const NavPath& p) {
        answers.push_back(p);
        Request(2);
    }, 1);
    nav().ProcessRequests();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(nav().pendingCount(), 1u);
    nav().ProcessRequests();
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(NavRequestsTest, TaskCompletesWithTheAnswer) {
    auto task = nav().FindPathAsync({-4, 0, -4}, {4, 0, -4}, 42);
    EXPECT_FALSE(task.IsCompleted());
    Frame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult().requestId, 42);
    EXPECT_TRUE(task.GetResult().found());
}

TEST_F(NavRequestsTest, ReachableSearchIsQueuedToo) {
    std::vector<engine::NavNode> nodes;
    bool answered = false;
    int ticket = nav().RequestReachable({-5, 0, -5}, 3.0f, [&](const std::vector<engine::NavNode>& n) {
        nodes = n;
        answered = true;
    });
    EXPECT_FALSE(answered);
    EXPECT_TRUE(nav().IsPending(ticket));
    Frame();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(nodes.empty());
}

TEST_F(NavRequestsTest, AFailingCallbackDoesNotStopTheOthers) {
    nav().RequestPath({-4, 0, -4}, {4, 0, -4}, [](const NavPath&) { throw std::runtime_error("boom"); });
    Request(5);
    Frame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].requestId, 5);
}

}  // namespace
}  // namespace nav_test
