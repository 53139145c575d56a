#include "NavFixture.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace nav_test {
namespace {

using engine::NavMeshAgent;
using engine::NavMeshPathStatus;

class NavMeshAgentTest : public NavTest {
protected:
    NavMeshAgent* Agent(const glm::vec3& at, const char* name = "agent") {
        auto* go = engine::GameObject::Create(name);
        go->transform().set_position(at);
        return go->AddComponent<NavMeshAgent>();
    }
    float Planar(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
};

TEST_F(NavMeshAgentTest, WalksRoundTheWallToItsDestinationOnTheClock) {
    Load(GroundWithWall());
    auto* agent = Agent({-4.0f, 0.0f, -4.0f});
    agent->set_radius(0.4f);
    ASSERT_TRUE(agent->isOnNavMesh());
    glm::vec3 goal(4.0f, 0.0f, -4.0f);
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_TRUE(agent->pathPending() || agent->hasPath());
    Frames(2);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
    float first = agent->remainingDistance();
    EXPECT_GT(first, 20.0f) << "the way round the wall";
    Frames(60);
    EXPECT_LT(agent->remainingDistance(), first);
    float maxX = -100.0f;
    bool crossedSouth = false;
    for (int i = 0; i < 60 * 20 && agent->hasPath(); ++i) {
        Frame();
        glm::vec3 p = agent->transform().position();
        maxX = std::max(maxX, p.x);
        if (std::fabs(p.x) < 0.5f && p.z < 6.0f) crossedSouth = true;
    }
    EXPECT_FALSE(crossedSouth) << "walked through the wall";
    EXPECT_LT(Planar(agent->transform().position(), goal), 0.1f);
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavMeshAgentTest, StopsAtTheStoppingDistanceAndTurnsToItsWay) {
    Load(OpenGround());
    auto* agent = Agent({-5.0f, 0.0f, 0.0f});
    agent->set_stoppingDistance(2.0f);
    agent->SetDestination({5.0f, 0.0f, 0.0f});
    engine().StepFor(10.0);
    float left = Planar(agent->transform().position(), {5.0f, 0.0f, 0.0f});
    EXPECT_LE(left, 2.0f);
    EXPECT_GT(left, 1.5f);
    // Heading +x: forward (0, 0, 1) turned to (1, 0, 0).
    glm::vec3 forward = agent->transform().rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, WarpAndHandMovesPlaceTheAgent) {
    Load(OpenGround());
    auto* agent = Agent({-5.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent->Warp({3.0f, 1.0f, 3.0f}));
    EXPECT_NEAR(agent->transform().position().y, 0.0f, 0.2f);
    Frame();
    EXPECT_NEAR(agent->transform().position().x, 3.0f, 0.01f);
    EXPECT_FALSE(agent->Warp({50.0f, 0.0f, 0.0f})) << "no mesh there";
    // Moving the transform by hand: the agent carries on from there.
    agent->transform().set_position({-3.0f, 0.0f, -3.0f});
    agent->SetDestination({-3.0f, 0.0f, 3.0f});
    engine().StepFor(5.0);
    EXPECT_LT(Planar(agent->transform().position(), {-3.0f, 0.0f, 3.0f}), 0.1f);
}

TEST_F(NavMeshAgentTest, StoppedAgentStaysAndResumes) {
    Load(OpenGround());
    auto* agent = Agent({-5.0f, 0.0f, 0.0f});
    agent->SetDestination({5.0f, 0.0f, 0.0f});
    Frames(30);
    agent->set_isStopped(true);
    glm::vec3 at = agent->transform().position();
    Frames(30);
    EXPECT_LT(Planar(agent->transform().position(), at), 0.05f);
    EXPECT_TRUE(agent->hasPath());
    agent->set_isStopped(false);
    engine().StepFor(8.0);
    EXPECT_LT(Planar(agent->transform().position(), {5.0f, 0.0f, 0.0f}), 0.1f);
}

TEST_F(NavMeshAgentTest, DestinationSetBeforeAnyGraphIsKeptUntilOne) {
    auto* agent = Agent({-5.0f, 0.0f, 0.0f});
    EXPECT_FALSE(agent->SetDestination({5.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Invalid);
    Frame();
    Load(OpenGround());
    engine().StepFor(6.0);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_LT(Planar(agent->transform().position(), {5.0f, 0.0f, 0.0f}), 0.1f);
}

TEST_F(NavMeshAgentTest, UnreachableDestinationGivesAPartialPath) {
    engine::NavMeshSource islands = OpenGround(4.0f, {-6.0f, 0.0f});
    islands.AddPlane({3.0f, -4.0f}, {10.0f, 4.0f}, 0.0f);
    Load(islands);
    auto* agent = Agent({-6.0f, 0.0f, 0.0f});
    agent->SetDestination({6.0f, 0.0f, 0.0f});
    Frames(3);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Partial);
}

TEST_F(NavMeshAgentTest, RemovingTheGraphTakesTheAgentOff) {
    int id = Load(OpenGround());
    auto* agent = Agent({0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent->isOnNavMesh());
    nav().RemoveGraph(id);
    EXPECT_FALSE(agent->isOnNavMesh());
    Frame();
    engine().world().Destroy(agent->gameObject());
    Frame();
}

// Two agents walking at each other along one line: with avoidance they pass without overlapping.
TEST_F(NavMeshAgentTest, CrossingAgentsAvoidEachOther) {
    Load(OpenGround());
    auto* a = Agent({-6.0f, 0.0f, 0.0f}, "a");
    auto* b = Agent({6.0f, 0.0f, 0.05f}, "b");
    a->SetDestination({6.0f, 0.0f, 0.0f});
    b->SetDestination({-6.0f, 0.0f, 0.0f});
    float closest = 100.0f;
    bool avoided = false;
    for (int i = 0; i < 60 * 10; ++i) {
        Frame();
        closest = std::min(closest, Planar(a->transform().position(), b->transform().position()));
        avoided = avoided || a->isAvoiding() || b->isAvoiding();
    }
    EXPECT_GT(closest, (a->radius() + b->radius()) * 0.9f);
    EXPECT_TRUE(avoided);
    EXPECT_LT(Planar(a->transform().position(), {6.0f, 0.0f, 0.0f}), 0.2f);
    EXPECT_LT(Planar(b->transform().position(), {-6.0f, 0.0f, 0.0f}), 0.2f);
}

}  // namespace
}  // namespace nav_test
