#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "painting/PlyfoldParticlePowderMover.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class PowderMoverTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(200, 100);
    }
    void TearDown() override {
        engine::Screen::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(PowderMoverTest, TheEmitterFollowsThePointerOnItsPlane) {
    auto* go = engine::GameObject::Create("Camera");
    go->transform().set_position({3, 12, -4});
    go->transform().LookAt({3, 0, -4}, {0, 0, 1});
    auto* camera = go->AddComponent<engine::Camera>();
    const engine::Plane plane(glm::vec3(0, 1, 0), glm::vec3(0, 2, 0));

    // Straight below the camera at the screen centre, on the plane at height 2.
    const glm::vec3 centre = plyfold::PlyfoldParticlePowderMover::EmitterPosition(*camera, plane, {100, 50});
    EXPECT_NEAR(centre.x, 3, 1e-3);
    EXPECT_NEAR(centre.y, 2, 1e-3);
    EXPECT_NEAR(centre.z, -4, 1e-3);

    // Elsewhere on the screen it stays on the plane, off to the pointer's side.
    const glm::vec3 side = plyfold::PlyfoldParticlePowderMover::EmitterPosition(*camera, plane, {150, 50});
    EXPECT_NEAR(side.y, 2, 1e-3);
    EXPECT_GT(glm::length(glm::vec2(side.x - 3, side.z + 4)), 0.5f);
}

}  // namespace
