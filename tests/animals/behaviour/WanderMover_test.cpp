/*
 * Checks the bounds test of a wander area and how a mover limited to such an area picks its
 * destination. The area answers through its box collider and counts the surface as inside. The
 * mover draws points at its wander radius and settles for the tenth even if it lies outside, so an
 * area out of reach does not leave it without a destination.
 */
#include "animals/behaviour/PlyfoldWanderMover.h"
#include "animals/behaviour/WanderArea.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/RandomUtil.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class WanderMoverTest : public testing_support::EngineTest {};

TEST_F(WanderMoverTest, AreaContainsItsInsideAndSurfaceButNoInfinitePoint) {
    auto* go = engine::GameObject::Create("Pen");
    auto* box = go->AddComponent<engine::BoxCollider>();
    // Centred on the object, the box reaches 2 along x, so x = 2 lies on its surface and 2.5 is
    // outside.
    box->set_size({4, 2, 4});
    auto* area = go->AddComponent<plyfold::WanderArea>();
    area->areaCollider = box;
    struct Case {
        glm::vec3 p;
        bool inside;
    };
    const float inf = std::numeric_limits<float>::infinity();
    for (const Case& c : {Case{{0, 0, 0}, true}, Case{{2, 0, 0}, true}, Case{{2.5f, 0, 0}, false},
                          Case{{-inf, -inf, -inf}, false}, Case{{inf, 0, 0}, false}})
        EXPECT_EQ(area->IsInside(c.p), c.inside) << c.p.x;
}

TEST_F(WanderMoverTest, UnreachableAreaSettlesOnTheTenthTry) {
    plyfold::RandomUtil::SetSeed(2);
    auto* pen = engine::GameObject::Create("Pen");
    pen->transform().set_position({100, 0, 0});
    auto* box = pen->AddComponent<engine::BoxCollider>();
    box->set_size({1, 1, 1});
    auto* go = engine::GameObject::Create("Hen");
    // Built while inactive so that the area and the radius are in place before the mover starts.
    go->SetActive(false);
    auto* area = go->AddComponent<plyfold::WanderArea>();
    area->areaCollider = box;
    auto* mover = go->AddComponent<plyfold::PlyfoldWanderMover>();
    // Points 3 units from the origin cannot reach a box of size 1 around x = 100, so each try
    // misses.
    mover->wanderRadius = 3;
    mover->rotation = false;
    go->SetActive(true);
    Frame();
    ASSERT_FALSE(std::isinf(mover->destination.x)) << "a destination stands although it is outside";
    EXPECT_NEAR(glm::length(mover->destination - glm::vec3(0.0f)), 3.0f, 1e-3f);
    EXPECT_TRUE(mover->getDestinationStarted) << "pausing";
    Frames(100, 0.05);
    EXPECT_GT(glm::length(go->transform().position()), 1.0f) << "it walked during the pause";
}

}  // namespace
