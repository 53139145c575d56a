#include "NavFixture.h"

#include "engine/nav/NavMeshObstacle.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/quaternion.hpp>

namespace nav_test {
namespace {

using engine::NavMeshObstacle;
using engine::NavObstacleShape;

// The gap north of the wall (z from 6 to 10) is the only way east; an obstacle there cuts it.
class NavMeshObstacleTest : public NavTest {
protected:
    void SetUp() override {
        NavTest::SetUp();
        Load(GroundWithWall());
    }
    NavMeshObstacle* Obstacle(NavObstacleShape shape, const glm::vec3& at, const glm::vec3& size) {
        auto* go = engine::GameObject::Create("obstacle");
        go->transform().set_position(at);
        auto* o = go->AddComponent<NavMeshObstacle>();
        o->shape = shape;
        o->size = size;
        return o;
    }
    engine::NavPath Way() { return nav().FindPath({-4, 0, -4}, {4, 0, -4}); }
};

TEST_F(NavMeshObstacleTest, ObstaclesCutThePathAndLeaveAgain) {
    struct Case {
        const char* what;
        NavObstacleShape shape;
        glm::vec3 size;
    };
    const Case cases[] = {
        {"box", NavObstacleShape::Box, {2.0f, 2.0f, 5.0f}},
        {"cylinder", NavObstacleShape::Cylinder, {5.0f, 2.0f, 5.0f}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Way().status, engine::NavPathStatus::Complete) << c.what;
        auto* o = Obstacle(c.shape, {0.0f, 0.5f, 8.0f}, c.size);
        Frame();
        EXPECT_TRUE(o->isCutting()) << c.what;
        nav().UpdateCutsNow();
        EXPECT_EQ(Way().status, engine::NavPathStatus::Partial) << c.what;
        engine().world().Destroy(o->gameObject());
        Frame();
        nav().UpdateCutsNow();
        EXPECT_EQ(Way().status, engine::NavPathStatus::Complete) << c.what;
    }
}

TEST_F(NavMeshObstacleTest, MovedObstaclesAreLookedAtEveryCutInterval) {
    nav().cutUpdateInterval = 5.0f;
    auto* o = Obstacle(NavObstacleShape::Box, {-6.0f, 0.5f, 8.0f}, {2.0f, 2.0f, 5.0f});
    engine().StepFor(1.0);
    EXPECT_EQ(Way().status, engine::NavPathStatus::Complete) << "west of the gap";
    o->transform().set_position({0.0f, 0.5f, 8.0f});
    engine().StepFor(2.0);
    EXPECT_EQ(Way().status, engine::NavPathStatus::Complete) << "the move is not seen before the interval";
    engine().StepFor(3.0);
    EXPECT_EQ(Way().status, engine::NavPathStatus::Partial);
}

TEST_F(NavMeshObstacleTest, DisabledObstacleStopsCutting) {
    auto* o = Obstacle(NavObstacleShape::Box, {0.0f, 0.5f, 8.0f}, {2.0f, 2.0f, 5.0f});
    Frame();
    nav().UpdateCutsNow();
    ASSERT_EQ(Way().status, engine::NavPathStatus::Partial);
    o->set_enabled(false);
    EXPECT_FALSE(o->isCutting());
    nav().UpdateCutsNow();
    EXPECT_EQ(Way().status, engine::NavPathStatus::Complete);
    o->set_enabled(true);
    Frame();
    nav().UpdateCutsNow();
    EXPECT_EQ(Way().status, engine::NavPathStatus::Partial);
}

}  // namespace
}  // namespace nav_test

namespace nav_test {
namespace {

// A wall 14 long across the way north; turned a quarter about y it lies along the way instead.
TEST_F(NavTest, BoxObstaclesTurnWithTheirObject) {
    Load(OpenGround());
    auto* go = engine::GameObject::Create("wall");
    auto* wall = go->AddComponent<engine::NavMeshObstacle>();
    wall->size = {14.0f, 2.0f, 1.0f};
    Frame();
    nav().UpdateCutsNow();
    float across = nav().FindPath({-3, 0, -5}, {-3, 0, 5}).Length();
    EXPECT_GT(across, 12.0f) << "round the end of the wall";
    go->transform().set_rotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    nav().UpdateCutsNow();
    float along = nav().FindPath({-3, 0, -5}, {-3, 0, 5}).Length();
    EXPECT_LT(along, 10.5f) << "beside the turned wall";
}

}  // namespace
}  // namespace nav_test
