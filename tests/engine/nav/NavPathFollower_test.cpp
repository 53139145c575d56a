#include "NavFixture.h"

#include "engine/nav/NavAvoidanceAgent.h"
#include "engine/nav/NavPathFollower.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <vector>

namespace nav_test {
namespace {

using engine::NavPath;
using engine::NavPathFollower;

// Records the hooks the way the game's locomotion replaces them.
class RecordingFollower : public NavPathFollower {
public:
    std::vector<NavPath> answers;
    int ends = 0;

protected:
    void OnPathAnswer(const NavPath& path) override {
        answers.push_back(path);
        NavPathFollower::OnPathAnswer(path);
    }
    void OnEndOfPath() override { ++ends; }
};

class NavPathFollowerTest : public NavTest {
protected:
    RecordingFollower* Follower(const glm::vec3& at) {
        auto* go = engine::GameObject::Create("walker");
        go->transform().set_position(at);
        auto* f = go->AddComponent<RecordingFollower>();
        f->canSearch = false;
        f->maxSpeed = 3.0f;
        return f;
    }
    float Planar(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
};

TEST_F(NavPathFollowerTest, FollowsItsRequestedPathRoundTheWallAndCallsTheEnd) {
    Load(GroundWithWall());
    auto* f = Follower({-4.0f, 0.0f, -4.0f});
    f->destination = {4.0f, 0.0f, -4.0f};
    int ticket = f->RequestPath(17);
    EXPECT_NE(ticket, 0);
    EXPECT_TRUE(f->pathPending());
    Frame();
    ASSERT_EQ(f->answers.size(), 1u);
    EXPECT_EQ(f->answers[0].requestId, 17);
    EXPECT_EQ(f->followedRequestId(), 17);
    EXPECT_TRUE(f->hasPath());
    EXPECT_GT(f->remainingDistance(), 20.0f);
    bool throughWall = false;
    for (int i = 0; i < 60 * 20 && f->ends == 0; ++i) {
        Frame();
        glm::vec3 p = f->transform().position();
        if (std::fabs(p.x) < 0.5f && p.z < 6.0f) throughWall = true;
    }
    EXPECT_FALSE(throughWall);
    EXPECT_EQ(f->ends, 1);
    EXPECT_TRUE(f->reachedEndOfPath());
    EXPECT_LE(Planar(f->transform().position(), {4.0f, 0.0f, -4.0f}), f->endReachedDistance + 1e-3f);
    Frames(10);
    EXPECT_EQ(f->ends, 1) << "the end is called once";
}

TEST_F(NavPathFollowerTest, ANewRequestCancelsTheOneInFlight) {
    Load(OpenGround());
    auto* f = Follower({0.0f, 0.0f, 0.0f});
    std::vector<engine::NavPathStatus> seen;
    f->destination = {5.0f, 0.0f, 0.0f};
    f->RequestPath(1, [&](const NavPath& p) { seen.push_back(p.status); });
    f->destination = {-5.0f, 0.0f, 0.0f};
    f->RequestPath(2, [&](const NavPath& p) { seen.push_back(p.status); });
    Frame();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], engine::NavPathStatus::Cancelled);
    EXPECT_EQ(seen[1], engine::NavPathStatus::Complete);
    ASSERT_EQ(f->answers.size(), 1u) << "a cancelled answer is not followed";
    EXPECT_EQ(f->followedRequestId(), 2);
}

TEST_F(NavPathFollowerTest, AutomaticRequestsFollowTheRepathInterval) {
    Load(OpenGround());
    auto* f = Follower({0.0f, 0.0f, 0.0f});
    f->canSearch = true;
    f->repathInterval = 0.45f;
    f->destination = {5.0f, 0.0f, 5.0f};
    // Frames every 0.1 s: requests at 0.1 and 0.6 s, the next one due at 1.1 s.
    engine().StepFor(1.0, 0.1);
    EXPECT_EQ(f->answers.size(), 2u);
    engine().StepFor(0.2, 0.1);
    EXPECT_EQ(f->answers.size(), 3u);
    f->canMove = false;
    glm::vec3 at = f->transform().position();
    Frames(10);
    EXPECT_EQ(f->transform().position(), at) << "a follower that may not move stays";
}

TEST_F(NavPathFollowerTest, AnswerAfterTheFollowerIsGoneIsHarmless) {
    Load(OpenGround());
    auto* f = Follower({0.0f, 0.0f, 0.0f});
    f->destination = {5.0f, 0.0f, 0.0f};
    bool answered = false;
    f->RequestPath(3, [&](const NavPath& p) { answered = p.status == engine::NavPathStatus::Cancelled; });
    engine().world().DestroyImmediate(f->gameObject());
    EXPECT_TRUE(answered) << "destroying the follower cancels its request";
    Frame();
}

// Two followers walking at each other with avoidance agents: the agents bend their steps apart.
TEST_F(NavPathFollowerTest, AvoidanceAgentsKeepFollowersApart) {
    Load(OpenGround());
    auto* a = Follower({-6.0f, 0.0f, 0.0f});
    auto* b = Follower({6.0f, 0.0f, 0.05f});
    a->gameObject()->AddComponent<engine::NavAvoidanceAgent>();
    b->gameObject()->AddComponent<engine::NavAvoidanceAgent>();
    a->destination = {6.0f, 0.0f, 0.0f};
    b->destination = {-6.0f, 0.0f, 0.0f};
    a->RequestPath(1);
    b->RequestPath(2);
    float closest = 100.0f;
    bool inside = false;
    for (int i = 0; i < 60 * 8; ++i) {
        Frame();
        closest = std::min(closest, Planar(a->transform().position(), b->transform().position()));
        inside = inside || a->avoidance()->isInsideVelocityObstacle() || b->avoidance()->isInsideVelocityObstacle();
    }
    EXPECT_TRUE(inside);
    EXPECT_GT(closest, 0.6f);

    // Switched off, an avoidance agent leaves the crowd and bends nothing.
    a->avoidance()->SetOn(false);
    EXPECT_FALSE(a->avoidance()->isInCrowd());
    EXPECT_FALSE(a->avoidance()->isInsideVelocityObstacle());
}

}  // namespace
}  // namespace nav_test
