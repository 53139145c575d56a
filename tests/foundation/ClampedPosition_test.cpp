#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavigationService.h"
#include "foundation/GameUtils.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using plyfold::GameUtils;

class ClampedPosition : public testing_support::EngineTest {};

TEST_F(ClampedPosition, PointsMoveOntoTheNearestWalkablePolygonInTheGroundPlane) {
    bool success = true;
    glm::vec3 far(3.0f, 2.0f, 1.0f);
    EXPECT_EQ(GameUtils::GetClampedPosition(far, success), far) << "no navigation graph loaded";
    EXPECT_FALSE(success);

    // A ground at height 1 spanning [-5, 5], walkable to 0.5 from its edges.
    engine::NavMeshSource source;
    source.AddPlane({-5.0f, -5.0f}, {5.0f, 5.0f}, 1.0f);
    std::string error;
    auto graph = engine::NavMeshBuilder::Build({}, source, error);
    ASSERT_TRUE(graph) << error;
    engine().navigation().AddGraph(std::move(graph));

    struct Case {
        const char* what;
        glm::vec3 position;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {"above the ground keeps x and z", {1.5f, 4.0f, -2.25f}, {1.5f, 1.0f, -2.25f}},
        {"below the ground keeps x and z", {-3.0f, -2.0f, 0.5f}, {-3.0f, 1.0f, 0.5f}},
        {"beside the ground moves to its edge", {9.0f, 1.0f, 0.0f}, {4.5f, 1.0f, 0.0f}},
        // The eroded corner is cut off a little, so the nearest point lies a little inside it.
        {"far beyond a corner", {40.0f, 1.0f, -40.0f}, {4.3f, 1.0f, -4.3f}},
    };
    for (const auto& c : cases) {
        glm::vec3 p = GameUtils::GetClampedPosition(c.position, success);
        EXPECT_TRUE(success) << c.what;
        EXPECT_NEAR(p.x, c.expected.x, 0.31f) << c.what;
        EXPECT_NEAR(p.y, c.expected.y, 0.21f) << c.what;
        EXPECT_NEAR(p.z, c.expected.z, 0.31f) << c.what;
    }
    // Inside the polygon the point keeps x and z exactly.
    glm::vec3 inside = GameUtils::GetClampedPosition({0.25f, 3.0f, 0.75f});
    EXPECT_FLOAT_EQ(inside.x, 0.25f);
    EXPECT_FLOAT_EQ(inside.z, 0.75f);
}

}  // namespace
