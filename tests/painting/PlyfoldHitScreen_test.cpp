/*
 * Checks when the screen hit component passes a dirt point on to a brush, and that an installed
 * function decides which raycast hits count. The brush sits on the same object as the screen
 * component and records its points, so a test reads from its list what was painted.
 */
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "painting/PlyfoldHitScreen.h"
#include "painting/daubwork/IDaubHitPoint.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A brush that only remembers where it was told to paint.
class CountingBrush : public engine::Component, public plyfold::IDaubHitPoint {
public:
    void HandleHitPoint(bool preview, int /*priority*/, float /*pressure*/, int /*seed*/, const glm::vec3& position,
                        const glm::quat& /*rotation*/, const plyfold::DaubHit& /*hit*/) override {
        // Previews are left out, so the list holds only real paint.
        if (!preview) points.push_back(position);
    }
    std::vector<glm::vec3> points;
};

class HitScreenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* tool = engine::GameObject::Create("tool_dirt");
        screen = tool->AddComponent<plyfold::PlyfoldHitScreen>();
        brush = tool->AddComponent<CountingBrush>();
    }
    plyfold::PlyfoldHitScreen* screen = nullptr;
    CountingBrush* brush = nullptr;
};

TEST_F(HitScreenTest, DirtIsStampedAtTheMeshPointOnlyWhenPointsAreEmittedIn3D) {
    screen->emit = plyfold::DaubEmit::PointsOnUV;
    screen->PaintDirt({1, 2, 3}, {0, 0, 1});
    // In the UV mode the same call reaches no brush, so the single point found below must come
    // from the second call.
    EXPECT_TRUE(brush->points.empty());

    screen->emit = plyfold::DaubEmit::PointsIn3D;
    screen->PaintDirt({1, 2, 3}, {0, 0, 1});
    ASSERT_EQ(brush->points.size(), 1u);
    EXPECT_EQ(brush->points[0], glm::vec3(1, 2, 3));
}

TEST_F(HitScreenTest, TheInstalledRaycastCheckDecides) {
    engine::RaycastHit hit;
    // With no function installed, even a default hit is accepted.
    EXPECT_TRUE(screen->ValidateRaycastHit(hit));
    // Once installed, the function's answer is final: the default hit is now refused until its
    // triangle index becomes 7.
    screen->ValidateRaycastHitFunc = [](const engine::RaycastHit& h) { return h.triangleIndex == 7; };
    EXPECT_FALSE(screen->ValidateRaycastHit(hit));
    hit.triangleIndex = 7;
    EXPECT_TRUE(screen->ValidateRaycastHit(hit));
    EXPECT_EQ(screen->touchMode, plyfold::PlyfoldHitScreen::TouchMode::Sticker);
}

}  // namespace
