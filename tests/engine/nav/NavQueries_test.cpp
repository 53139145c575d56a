#include "NavFixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nav_test {
namespace {

using engine::NavPathStatus;
using engine::NavPoint;

class NavQueriesTest : public NavTest {
protected:
    void SetUp() override {
        NavTest::SetUp();
        graph_ = Load(GroundWithWall());
    }
    int graph_ = -1;
};

TEST_F(NavQueriesTest, PathGoesRoundTheWall) {
    glm::vec3 from(-4.0f, 0.0f, -4.0f), to(4.0f, 0.0f, -4.0f);
    auto path = nav().FindPath(from, to);
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, from.x, 0.3f);
    EXPECT_NEAR(path.corners.back().x, to.x, 0.3f);
    // Round the north end at z = 6 (plus the agent radius): far longer than the 8 m straight line.
    EXPECT_GT(path.Length(), 2.0f * std::hypot(4.0f, 10.0f) - 0.5f);
    bool roundTheEnd = std::any_of(path.corners.begin(), path.corners.end(), [](const glm::vec3& c) { return c.z > 6.0f; });
    EXPECT_TRUE(roundTheEnd);
    // No leg of the path crosses the wall's line south of its end.
    for (size_t i = 1; i < path.corners.size(); ++i) {
        glm::vec3 a = path.corners[i - 1], b = path.corners[i];
        if ((a.x < 0) == (b.x < 0)) continue;
        float t = a.x / (a.x - b.x);
        EXPECT_GT(a.z + (b.z - a.z) * t, 6.0f) << "leg " << i;
    }
}

TEST_F(NavQueriesTest, PathToAPointOffTheMeshEndsNearestToIt) {
    // Inside the wall: the nearest walkable point beside it.
    auto path = nav().FindPath({-4.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(path.found());
    EXPECT_NEAR(std::fabs(path.corners.back().x), 0.5f + 0.4f, 0.35f);
}

TEST_F(NavQueriesTest, NearestPoint) {
    struct Case {
        const char* what;
        glm::vec3 query;
        float maxDistance;
        bool found;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {"above the ground keeps x and z", {-3.0f, 1.5f, 2.0f}, 3.0f, true, {-3.0f, 0.0f, 2.0f}},
        {"beside the mesh moves to its edge", {-12.0f, 0.0f, 0.0f}, 5.0f, true, {-9.6f, 0.0f, 0.0f}},
        {"too far away", {-30.0f, 0.0f, 0.0f}, 5.0f, false, {}},
        {"any distance", {-30.0f, 0.0f, 0.0f}, std::numeric_limits<float>::infinity(), true, {-9.6f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        NavPoint p;
        ASSERT_EQ(nav().FindNearest(c.query, c.maxDistance, p), c.found) << c.what;
        if (!c.found) continue;
        EXPECT_TRUE(p.valid()) << c.what;
        EXPECT_EQ(p.graph, graph_) << c.what;
        EXPECT_NEAR(p.position.x, c.expected.x, 0.25f) << c.what;
        EXPECT_NEAR(p.position.y, c.expected.y, 0.25f) << c.what;
        EXPECT_NEAR(p.position.z, c.expected.z, 0.25f) << c.what;
    }
}

TEST_F(NavQueriesTest, RandomPointsStayWithinReachAndOnTheMesh) {
    glm::vec3 center(-5.0f, 0.0f, -5.0f);
    uint32_t seed = 1;
    auto random = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 8) & 0xffff) / 65535.0f;
    };
    float farthest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        NavPoint p;
        ASSERT_TRUE(nav().RandomPointAroundCircle(center, 3.0f, p, engine::NavigationService::kAnyGraph, random));
        // Polygons whose edges reach into the circle may stick out of it by up to a polygon.
        float d = glm::distance(glm::vec2(p.position.x, p.position.z), glm::vec2(center.x, center.z));
        farthest = std::max(farthest, d);
        EXPECT_LT(p.position.x, -0.5f) << "beyond the wall";
        NavPoint back;
        ASSERT_TRUE(nav().FindNearest(p.position, 0.1f, back));
    }
    EXPECT_GT(farthest, 1.0f);
    EXPECT_LT(farthest, 3.0f + engine::NavBuildSettings{}.edgeMaxLength);
}

TEST_F(NavQueriesTest, ReachableNodesAreWithinTheirCostAndCoverTheGround) {
    auto near = nav().FindReachable({-5.0f, 0.0f, -5.0f}, 2.0f);
    ASSERT_FALSE(near.empty());
    for (const auto& node : near) {
        EXPECT_LE(node.cost, 2.0f);
        EXPECT_GT(node.area, 0.0f);
        glm::vec3 p;
        ASSERT_TRUE(nav().RandomPointOnNode(node, p));
        NavPoint back;
        ASSERT_TRUE(nav().FindNearest(p, 0.1f, back));
    }
    // With reach enough for everything, the areas add up to the walkable ground: 20 x 20 less the
    // wall and the agent's margin along the borders.
    auto all = nav().FindReachable({-5.0f, 0.0f, -5.0f}, 1000.0f);
    float area = 0.0f;
    for (const auto& node : all) area += node.area;
    EXPECT_GT(area, 300.0f);
    EXPECT_LT(area, 400.0f);
    EXPECT_GT(all.size(), near.size());
}

TEST_F(NavQueriesTest, RaycastStopsAtTheWall) {
    engine::NavRaycastHit hit;
    ASSERT_TRUE(nav().Raycast({-4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, hit));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.x, -0.9f, 0.3f);
    EXPECT_NEAR(hit.distance, 3.1f, 0.3f);
    EXPECT_NEAR(std::fabs(hit.normal.x), 1.0f, 0.05f);

    ASSERT_TRUE(nav().Raycast({-4.0f, 0.0f, 8.0f}, {4.0f, 0.0f, 8.0f}, hit));
    EXPECT_FALSE(hit.hit);
    EXPECT_NEAR(hit.position.x, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
}

TEST_F(NavQueriesTest, QueriesWithoutAGraphFindNothing) {
    nav().ClearGraphs();
    NavPoint p;
    EXPECT_FALSE(nav().FindNearest({0, 0, 0}, INFINITY, p));
    EXPECT_EQ(nav().FindPath({-4, 0, 0}, {4, 0, 0}).status, NavPathStatus::Invalid);
    engine::NavRaycastHit hit;
    EXPECT_FALSE(nav().Raycast({-4, 0, 0}, {4, 0, 0}, hit));
    EXPECT_FALSE(nav().RandomPointAroundCircle({0, 0, 0}, 3.0f, p));
    EXPECT_TRUE(nav().FindReachable({0, 0, 0}, 5.0f).empty());
}

TEST_F(NavQueriesTest, PointsThatAreNoPointsFindNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const glm::vec3 bad[] = {{nan, 0, 0}, {0, inf, 0}, {-inf, 0, 0}, {3e9f, 0, 0}};
    for (const auto& p : bad) {
        NavPoint n;
        EXPECT_FALSE(nav().FindNearest(p, inf, n));
        EXPECT_FALSE(nav().FindNearest(p, 5.0f, n));
        EXPECT_EQ(nav().FindPath(p, {4, 0, -4}).status, NavPathStatus::Invalid);
        EXPECT_EQ(nav().FindPath({-4, 0, -4}, p).status, NavPathStatus::Invalid);
        engine::NavRaycastHit hit;
        EXPECT_FALSE(nav().Raycast({-4, 0, -4}, p, hit));
    }
    NavPoint n;
    EXPECT_FALSE(nav().RandomPointAroundCircle({-4, 0, -4}, nan, n));
    EXPECT_TRUE(nav().FindReachable({-4, 0, -4}, nan).empty());
    // Far but finite: the nearest point is still found, at the mesh's edge.
    ASSERT_TRUE(nav().FindNearest({-1e6f, 0, 0}, inf, n));
    EXPECT_NEAR(n.position.x, -9.6f, 0.3f);
}

// Two islands far apart: each query runs on the graph nearest its start, and removing one
// leaves the other.
TEST_F(NavTest, AdditiveGraphsAnswerFromTheNearestGraph) {
    int west = Load(OpenGround(5.0f, {-50.0f, 0.0f}));
    int east = Load(OpenGround(5.0f, {50.0f, 0.0f}));
    ASSERT_NE(west, east);
    EXPECT_EQ(nav().graphCount(), 2u);
    NavPoint p;
    ASSERT_TRUE(nav().FindNearest({48.0f, 0.0f, 1.0f}, 2.0f, p));
    EXPECT_EQ(p.graph, east);
    ASSERT_TRUE(nav().FindNearest({-48.0f, 0.0f, 1.0f}, 2.0f, p));
    EXPECT_EQ(p.graph, west);
    auto path = nav().FindPath({52.0f, 0, 0}, {48.0f, 0, 2.0f});
    EXPECT_EQ(path.graph, east);
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    // Across graphs there is no way: the path ends as near as the start's graph gets.
    auto across = nav().FindPath({52.0f, 0, 0}, {-50.0f, 0, 0});
    EXPECT_EQ(across.graph, east);
    EXPECT_LT(across.corners.back().x, 46.0f);
    // A named graph answers even for a start nearer to another.
    EXPECT_EQ(nav().FindPath({52.0f, 0, 0}, {-50.0f, 0, 0}, west).graph, west);

    EXPECT_TRUE(nav().RemoveGraph(east));
    EXPECT_FALSE(nav().RemoveGraph(east));
    ASSERT_TRUE(nav().FindNearest({48.0f, 0.0f, 1.0f}, INFINITY, p));
    EXPECT_EQ(p.graph, west);
}

}  // namespace
}  // namespace nav_test
