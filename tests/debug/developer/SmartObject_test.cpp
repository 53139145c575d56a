/*
 * Covers the ring arrangement, which places an object's children around it, and the grounding,
 * which casts rays from the corners of a child's box and blends the hits into a centre and a
 * normal. Ring and Ground build the scene; the tests then run a frame, call Arrange directly, or
 * call SmartObject::Ground on a single transform to see the blend without a ring.
 */
#include "debug/developer/SmartObject.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/string_cast.hpp>

#include <cmath>
#include <vector>

using plyfold::devtools::WorldBuilding::SmartObject;

namespace {

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    // The tolerance bounds the length of the whole difference, not each component on its own.
    if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << glm::to_string(actual) << " is not " << glm::to_string(expected);
}

class SmartObjectTest : public testing_support::EngineTest {
protected:
    // Children are recorded in the order they are attached, so kids[i] is the ring's child i. The
    // distance keeps its default here, and tests set it before the arrangement runs.
    SmartObject* Ring(int children, glm::vec3 position = glm::vec3(0.0f), glm::quat rotation = glm::quat(1, 0, 0, 0)) {
        auto* root = engine::GameObject::Create("Ring");
        root->transform().SetPositionAndRotation(position, rotation);
        for (int i = 0; i < children; ++i) {
            auto* child = engine::GameObject::Create("Child");
            child->transform().SetParent(&root->transform(), false);
            kids.push_back(child);
        }
        return root->AddComponent<SmartObject>();
    }
    // A flat ground whose top face is at y = 0, turned by `tilt` about z.
    engine::GameObject* Ground(glm::vec3 center, glm::vec3 size, float tiltDegrees = 0.0f) {
        // Untilted, the top face lies at center.y + size.y / 2, so the callers' -0.5 and 1 put it
        // at y = 0. A tilt turns the box about its centre, not about that face.
        auto* ground = engine::GameObject::Create("Ground");
        ground->transform().SetPositionAndRotation(center, glm::angleAxis(glm::radians(tiltDegrees), glm::vec3(0, 0, 1)));
        ground->AddComponent<engine::BoxCollider>()->set_size(size);
        return ground;
    }

    std::vector<engine::GameObject*> kids;
};

// Four children give steps of 360 / 4 = 90 degrees, starting at +z and going on to +x. Child 1
// therefore stands at x = 5 + 10 = 15.
TEST_F(SmartObjectTest, FourChildrenStandAtTheDistanceInQuarterTurnsFromForwardFacingOutward) {
    SmartObject* ring = Ring(4, {5, 0, 0});
    ring->distance = 10.0f;
    Frame();  // the arrangement runs every frame
    const glm::vec3 expected[] = {{5, 0, 10}, {15, 0, 0}, {5, 0, -10}, {-5, 0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        const engine::Transform& t = kids[i]->transform();
        EXPECT_TRUE(Near(t.position(), expected[i])) << "child " << i;
        EXPECT_TRUE(Near(t.forward(), glm::normalize(expected[i] - glm::vec3(5, 0, 0)))) << "child " << i << " faces outward";
        EXPECT_TRUE(Near(t.up(), {0, 1, 0})) << "child " << i;
    }
}

// The offset changes the facing, not the place: child 0 still stands at z = 3 but looks along +x
// instead of +z.
TEST_F(SmartObjectTest, TheRotationOffsetTurnsEveryChildAboutTheRingsUp) {
    SmartObject* ring = Ring(2);
    ring->distance = 3.0f;
    ring->rotationOffset = 90.0f;
    ring->Arrange();
    EXPECT_TRUE(Near(kids[0]->transform().position(), {0, 0, 3}));
    EXPECT_TRUE(Near(kids[0]->transform().forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(kids[1]->transform().position(), {0, 0, -3}));
    EXPECT_TRUE(Near(kids[1]->transform().forward(), {-1, 0, 0}));
}

TEST_F(SmartObjectTest, AChildWithoutABoxColliderKeepsItsRingPlaceAndWorldUpOnATiltedRing) {
    const glm::quat tilt = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
    SmartObject* ring = Ring(1, {0, 0, 0}, tilt);
    ring->distance = 4.0f;
    Ground({0, -0.5f, 0}, {100, 1, 100});  // the rays are never cast without a box
    ring->Arrange();
    // Turning +z by 30 degrees about x gives (0, -0.5, 0.866), so the child ends at y = -2. That
    // is below the ground's top face, and it has to stay there.
    const glm::vec3 along = tilt * glm::vec3(0, 0, 1);
    EXPECT_TRUE(Near(kids[0]->transform().position(), along * 4.0f));
    EXPECT_TRUE(Near(kids[0]->transform().forward(), along));
    // The look rotation's up is world up, so the child's right stays level.
    EXPECT_NEAR(kids[0]->transform().right().y, 0.0f, 1e-4f);
}

TEST_F(SmartObjectTest, ABoxedChildIsSetOnTheGroundBelowItsCornersNotOnItself) {
    SmartObject* ring = Ring(1);
    ring->distance = 2.0f;
    // The box supplies the corners to cast from, but it is also a collider the rays could meet. It
    // must be out of the way during the cast and enabled again afterwards.
    auto* box = kids[0]->AddComponent<engine::BoxCollider>();
    Ground({0, -0.5f, 0}, {100, 1, 100});
    ring->Arrange();
    // Every corner hits y = 0; the centre walks halfway to each hit from the ring position.
    EXPECT_NEAR(kids[0]->transform().position().y, 0.0f, 1e-3f) << "the child's own box was not hit";
    EXPECT_TRUE(Near(kids[0]->transform().up(), {0, 1, 0}));
    EXPECT_TRUE(box->enabled()) << "its colliders are on again";
}

TEST_F(SmartObjectTest, OnlyTheCornersThatHitMoveTheCentreAndLaterHitsWeighMore) {
    auto* child = engine::GameObject::Create("Child");
    child->transform().set_position({0, 3, 0});
    child->AddComponent<engine::BoxCollider>();  // a unit box: corners at x, z = +-0.5, y = 2.5
    // The slab spans x from 0 to 100, so the two corners at x = -0.5 miss and must leave the
    // centre as it is.
    Ground({50.0f, -0.5f, 0}, {100, 1, 100});    // only under x > 0: the second and fourth corners
    const SmartObject::Grounding g = SmartObject::Ground(child->transform());
    // Each hit halves the way to it. The first gives (0.25, 1.5, -0.25), the second (0.375, 0.75,
    // 0.125), so the last hit holds half the weight and the start only a quarter.
    const glm::vec3 first = (glm::vec3(0, 3, 0) + glm::vec3(0.5f, 0, -0.5f)) * 0.5f;
    EXPECT_TRUE(Near(g.center, (first + glm::vec3(0.5f, 0, 0.5f)) * 0.5f));
    EXPECT_TRUE(Near(g.normal, {0, 1, 0}));
}

TEST_F(SmartObjectTest, OnASlopeTheNormalLeansTowardsTheGroundsAndIsUnitLength) {
    auto* child = engine::GameObject::Create("Child");
    child->transform().set_position({0, 3, 0});
    child->AddComponent<engine::BoxCollider>();
    Ground({0, -0.5f, 0}, {100, 1, 100}, 20.0f);
    const SmartObject::Grounding g = SmartObject::Ground(child->transform());
    // The slope's normal is world up turned by the same 20 degrees, about (-0.342, 0.940, 0).
    const glm::vec3 slope = glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 0, 1)) * glm::vec3(0, 1, 0);
    // Four halvings from world up: up keeps 1/16 of the weight.
    EXPECT_TRUE(Near(g.normal, glm::normalize(glm::vec3(0, 1, 0) / 16.0f + slope * 15.0f / 16.0f)));
    EXPECT_NEAR(glm::length(g.normal), 1.0f, 1e-5f);
}

// Zero children are tried both through a direct call and through the per-frame run.
TEST_F(SmartObjectTest, ARingWithoutChildrenDoesNothing) {
    SmartObject* ring = Ring(0);
    ring->Arrange();
    Frame();
    EXPECT_EQ(ring->gameObject()->transform().childCount(), 0u);
}

}  // namespace
