/*
 * Checks the physics queries against results worked out by hand from simple shapes. The tests
 * place colliders with the fixture's helpers, run sweeps, overlaps or closest-point calls on them,
 * and compare the answers, often from a table of cases. Layer masks and trigger settings decide
 * which colliders a query may return. The plane and layer-table tests need no colliders at all.
 */
#include "PhysicsFixture.h"

#include "engine/core/Exception.h"
#include "engine/physics/PlaneRaycast.h"
#include "engine/scene/LayerMask.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <set>

using namespace physics_test;
using engine::Collider;
using engine::PhysicsWorld;
using engine::QueryTriggerInteraction;
using engine::Ray;
using engine::RaycastHit;

namespace {

class Queries : public PhysicsTest {};

TEST_F(Queries, SphereCastCatchesWhatTheRayMissesInOrder) {
    // Reaches from x = -0.2 to 0.8, so it already contains the start of the sweep.
    auto* overlapped = Sphere({0.3f, 0, 0}, 0.5f);
    auto* thin = Capsule({0.5f, 0, 10}, 0.1f, 2);
    auto* wall = Box({0, 0, 20}, {2, 2, 2});
    auto* quad = MeshOf(QuadMesh(), {-0.3f, 0.5f, 30});
    // QuadMesh faces +z; the half turn makes its front face the oncoming sweep. It also mirrors
    // the mesh's x axis, which matters for the texture coordinate expected below.
    quad->transform().set_rotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    Box({0, 0, 25}, glm::vec3(1), engine::LayerMask::NameToLayer("Animal"));  // masked out below
    // The box at z = 25 lies in the sweep's path, between the wall and the quad, so a mask that
    // failed would show up as a fifth hit.
    const int mask = PhysicsWorld::kDefaultRaycastLayers & ~engine::LayerMask::GetMask({"Animal"});

    const Ray ray({0, 0, 0}, {0, 0, 1});
    // The plain ray passes beside the thin capsule.
    auto rays = physics().RaycastAll(ray, PhysicsWorld::kInfinity, mask);
    EXPECT_TRUE(std::none_of(rays.begin(), rays.end(), [&](const RaycastHit& h) { return h.collider == thin; }));

    auto hits = physics().SphereCastAll(ray, 0.6f, PhysicsWorld::kInfinity, mask);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider, overlapped);
    // A shape touched at the very start has no contact along the way. It reports distance 0, the
    // ray's origin as the point and the reversed direction as the normal.
    EXPECT_EQ(hits[0].distance, 0.0f);
    ExpectVec(hits[0].point, ray.origin, 0);
    ExpectVec(hits[0].normal, -ray.direction, 0);

    EXPECT_EQ(hits[1].collider, thin);
    const float side = std::sqrt(0.7f * 0.7f - 0.5f * 0.5f);  // centres 0.7 apart, 0.5 sideways
    EXPECT_NEAR(hits[1].distance, 10 - side, 2e-3f);
    // At contact the normal points from the capsule's axis to the centre of the swept sphere, and
    // the hit point lies on the capsule's surface, 0.1 out from that axis.
    const glm::vec3 toSweep = glm::normalize(glm::vec3(-0.5f, 0, -side));
    ExpectVec(hits[1].point, glm::vec3(0.5f, 0, 10) + toSweep * 0.1f, 2e-3f);
    ExpectVec(hits[1].normal, toSweep, 2e-3f);

    EXPECT_EQ(hits[2].collider, wall);
    // The wall's near face is at z = 19, and the sphere's centre stops one radius before it: 19 -
    // 0.6 = 18.4.
    EXPECT_NEAR(hits[2].distance, 18.4f, 2e-3f);
    ExpectVec(hits[2].normal, {0, 0, -1}, 2e-3f);
    EXPECT_NEAR(hits[2].point.z, 19.0f, 2e-3f);

    EXPECT_EQ(hits[3].collider, quad);
    EXPECT_NEAR(hits[3].distance, 29.4f, 2e-3f);
    // The sweep meets the quad 0.3 to the right of its centre and 0.5 below it. Undoing the half
    // turn gives (-0.3, -0.5) in the mesh, where y < x, hence triangle 0, and the UV is ((-0.3 +
    // 1) / 2, (-0.5 + 1) / 2) = (0.35, 0.25).
    EXPECT_EQ(hits[3].triangleIndex, 0);
    ExpectVec(hits[3].textureCoord, {0.35f, 0.25f}, 2e-3f);

    // Shorter sweeps stop early; a zero radius is a ray.
    EXPECT_EQ(physics().SphereCastAll(ray, 0.6f, 15, mask).size(), 2u);
    EXPECT_EQ(physics().SphereCastAll(ray, 0.0f, PhysicsWorld::kInfinity, mask).size(), rays.size());
    // A negative radius gives an empty result, not an exception, even with shapes in the way.
    EXPECT_TRUE(physics().SphereCastAll(ray, -1.0f).empty());
}

TEST_F(Queries, OverlapsFindTouchingShapes) {
    auto* box = Box({0, 0, 0}, {2, 2, 2});
    auto* sphere = Sphere({3, 0, 0}, 0.5f);
    auto* capsule = Capsule({0, 0, 3}, 0.5f, 2);
    auto* quad = MeshOf(QuadMesh(), {0, 3, 0});
    auto* trigger = Box({-3, 0, 0}, glm::vec3(1), engine::LayerMask::NameToLayer("Animal"));
    trigger->set_isTrigger(true);
    // Used with Collide below to show that the layer mask still excludes a trigger that the
    // trigger setting would let in.
    const int withoutAnimals = PhysicsWorld::kAllLayers & ~engine::LayerMask::GetMask({"Animal"});

    struct Case {
        const char* what;
        glm::vec3 center;
        float radius;
        int mask;
        QueryTriggerInteraction triggers;
        std::set<Collider*> expected;
    };
    const auto all = PhysicsWorld::kAllLayers;
    // Leaves triggers to the world's own setting. The cases that expect the trigger with this
    // value rely on that setting including triggers.
    const auto global = QueryTriggerInteraction::UseGlobal;
    // From x = 2 the box's face is 1 away and the sphere's surface 0.5, so radius 0.55 reaches
    // only the sphere and 0.45 reaches neither.
    const Case cases[] = {
        {"near the box face", {1.4f, 0, 0}, 0.5f, all, global, {box}},
        {"between box and sphere", {2, 0, 0}, 0.55f, all, global, {sphere}},
        {"in the gap", {2, 0, 0}, 0.45f, all, global, {}},
        {"through the quad", {0, 3, 0.2f}, 0.3f, all, global, {quad}},
        {"in front of the quad", {0, 3, 0.5f}, 0.3f, all, global, {}},
        {"inside the trigger", {-3, 0, 0}, 0.1f, all, global, {trigger}},
        {"triggers ignored", {-3, 0, 0}, 0.1f, all, QueryTriggerInteraction::Ignore, {}},
        {"its layer masked", {-3, 0, 0}, 0.1f, withoutAnimals, QueryTriggerInteraction::Collide, {}},
        {"everything", {0, 0, 0}, 10, all, global, {box, sphere, capsule, quad, trigger}},
    };
    for (const Case& c : cases) {
        auto found = physics().OverlapSphere(c.center, c.radius, c.mask, c.triggers);
        EXPECT_EQ(std::set<Collider*>(found.begin(), found.end()), c.expected) << c.what;
        // The set above ignores order but also hides duplicates; comparing sizes catches a
        // collider returned twice, such as a mesh found once for each triangle.
        EXPECT_EQ(found.size(), c.expected.size()) << c.what << ": each collider once";
    }

    // Boxes turn: a cube beside the big box touches it only when turned onto its corner.
    const glm::quat turned = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
    // The second argument holds half extents. Unturned, the cube starts at x = 1.1, clear of the
    // face at 1; turned by 45 degrees its corner reaches 1.6 - 0.707 = 0.893.
    EXPECT_TRUE(physics().OverlapBox({1.6f, 0, 0}, glm::vec3(0.5f)).empty());
    auto touching = physics().OverlapBox({1.6f, 0, 0}, glm::vec3(0.5f), turned);
    EXPECT_EQ(touching, std::vector<Collider*>{box});
    EXPECT_EQ(physics().OverlapBox({0, 0, 3}, glm::vec3(0.1f)), std::vector<Collider*>{capsule});
}

TEST_F(Queries, ClosestPointsAndBounds) {
    auto* box = Box({0, 0, 0}, {2, 2, 2});
    auto* turned = Box({10, 0, 0}, {2, 2, 2});
    turned->transform().set_rotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // The scale applies along the box's own x axis, which the quarter turn lays along world z. The
    // box therefore reaches 2 in z and 1 in x.
    turned->transform().set_localScale({2, 1, 1});
    auto* sphere = Sphere({0, 10, 0}, 1);
    auto* capsule = Capsule({0, 20, 0}, 0.5f, 3);
    auto* quad = MeshOf(QuadMesh(), {0, 30, 0});

    struct Case {
        const char* what;
        Collider* collider;
        glm::vec3 point, expected;
    };
    // A point inside a solid shape comes back unchanged, while the quad has no inside and gives
    // the nearest point of its surface. The capsule's upper end is centred at y = 20 + 1.5 - 0.5 =
    // 21, so a point above it is pulled towards (0, 21, 0).
    const Case cases[] = {
        {"box, outside", box, {5, 0.5f, 0}, {1, 0.5f, 0}},
        {"box, inside", box, {0.2f, 0.3f, 0}, {0.2f, 0.3f, 0}},
        {"box, beyond an edge", box, {3, 3, 0}, {1, 1, 0}},
        {"turned and stretched box", turned, {10, 0, 5}, {10, 0, 2}},
        {"sphere", sphere, {0, 13, 0}, {0, 11, 0}},
        {"sphere, inside", sphere, {0.1f, 10, 0}, {0.1f, 10, 0}},
        {"capsule beside", capsule, {3, 20, 0}, {0.5f, 20, 0}},
        {"capsule above its end", capsule, {2, 25, 0}, glm::vec3(0, 21, 0) + glm::normalize(glm::vec3(2, 4, 0)) * 0.5f},
        {"quad, in front", quad, {0.5f, 30.5f, 3}, {0.5f, 30.5f, 0}},
        {"quad, beside its edge", quad, {4, 30, 1}, {1, 30, 0}},
    };
    for (const Case& c : cases) ExpectVec(c.collider->ClosestPoint(c.point), c.expected, 1e-5f, c.what);

    struct BoundsCase {
        const char* what;
        Collider* collider;
        glm::vec3 center, extents;
    };
    // Scaled only now, because the closest-point cases above count on a radius of 1.
    sphere->transform().set_localScale(glm::vec3(2));
    // Bounds are aligned to the world axes, so the turned box swaps its x and z extents.
    const BoundsCase boxes[] = {
        {"box", box, {0, 0, 0}, {1, 1, 1}},
        {"turned box", turned, {10, 0, 0}, {1, 1, 2}},
        {"scaled sphere", sphere, {0, 10, 0}, {2, 2, 2}},
        {"capsule", capsule, {0, 20, 0}, {0.5f, 1.5f, 0.5f}},
        {"quad", quad, {0, 30, 0}, {1, 1, 0}},
    };
    for (const BoundsCase& b : boxes) {
        ExpectVec(b.collider->bounds().center, b.center, 1e-5f, b.what);
        ExpectVec(b.collider->bounds().extents, b.extents, 1e-5f, b.what);
    }
    // A disabled collider still knows where it would be.
    box->set_enabled(false);
    ExpectVec(box->bounds().extents, {1, 1, 1}, 0);
}

TEST_F(Queries, PlaneCrossings) {
    const engine::Plane ground({0, 1, 0}, glm::vec3(0, 0, 0));
    struct Case {
        glm::vec3 origin, direction;
        bool hit;
        float enter;
    };
    // Distances are measured along the normalised direction: (3, -4, 0) has length 5 and drops 0.8
    // per unit, so falling 10 takes 12.5. A plane behind the origin is a miss but still gives its
    // negative distance.
    const Case cases[] = {
        {{0, 10, 0}, {0, -1, 0}, true, 10},
        {{3, 10, 4}, {3, -4, 0}, true, 12.5f},
        {{0, 10, 0}, {0, 1, 0}, false, -10},  // the plane is behind
        {{0, 10, 0}, {1, 0, 0}, false, 0},    // parallel
        {{0, 0, 0}, {0, -1, 0}, false, 0},    // starting on it
    };
    for (const Case& c : cases) {
        // No case expects 99, so a miss that left the output unwritten would fail the check below.
        float enter = 99;
        EXPECT_EQ(engine::PlaneRaycast(ground, Ray(c.origin, c.direction), enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-5f);
    }
    float enter = 0;
    EXPECT_TRUE(engine::PlaneRaycast(engine::Plane({0, 0, -1}, glm::vec3(0, 0, 5)), Ray({1, 2, 0}, {0, 0, 1}), enter));
    EXPECT_FLOAT_EQ(enter, 5);
}

TEST_F(Queries, LayerCollisionTable) {
    // Each layer has a 32-bit mask with one bit per layer it collides with; -1 has every bit set.
    EXPECT_EQ(physics().GetLayerCollisionMask(0), -1);
    // Ignoring a pair works both ways: this one call clears bit 10 for layer 8 and bit 8 for layer
    // 10.
    physics().IgnoreLayerCollision(8, 10);
    EXPECT_TRUE(physics().GetIgnoreLayerCollision(10, 8));
    EXPECT_EQ(physics().GetLayerCollisionMask(8), ~(1 << 10));
    EXPECT_EQ(physics().GetLayerCollisionMask(10), ~(1 << 8));
    // A layer can ignore itself. Layer 31 uses the sign bit, so clearing it turns -1 into the
    // largest positive int.
    physics().IgnoreLayerCollision(31, 31);
    EXPECT_EQ(physics().GetLayerCollisionMask(31), 0x7FFFFFFF);
    // Passing false restores the pair, and the layers may be given in the other order.
    physics().IgnoreLayerCollision(10, 8, false);
    EXPECT_EQ(physics().GetLayerCollisionMask(8), -1);
    // Layers run from 0 to 31; a number beyond either end throws.
    EXPECT_THROW(physics().GetLayerCollisionMask(32), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(physics().IgnoreLayerCollision(-1, 3), engine::ArgumentOutOfRangeException);
}

}  // namespace
