/*
 * Builds small scenes through the fixture, casts rays into them and compares collider, point,
 * normal and distance with values worked out by hand. Most tests query, change a transform, flag
 * or world setting, and query again without running a frame, so a stale copy of a collider would
 * show up as a wrong distance. Settings such as the back-face switch live in the fixture's world
 * and stay as set until changed, so table loops set them anew for each row. Colliders are compared
 * by address, to prove which object was hit and not merely that something was.
 */
#include "PhysicsFixture.h"

#include "engine/scene/LayerMask.h"
#include "engine/scene/World.h"

#include <glm/gtc/quaternion.hpp>

#include <functional>

using namespace physics_test;
using engine::Collider;
using engine::PhysicsWorld;
using engine::QueryTriggerInteraction;
using engine::Ray;
using engine::RaycastHit;

namespace {

class Raycasts : public PhysicsTest {};

TEST_F(Raycasts, EachShapeReportsPointNormalAndDistance) {
    struct Case {
        const char* what;
        // Returns the collider it built, so that the loop can compare the hit with it and destroy
        // it afterwards.
        std::function<Collider*(PhysicsTest&)> make;
        // The direction need not have unit length: the oblique case passes (3, 0, -4), whose
        // length is 5.
        glm::vec3 origin, direction;
        // The normal may be written unnormalised, such as (1, 0, -1); the loop normalises it
        // before comparing.
        glm::vec3 point, normal;
        // Measured in world units, not in multiples of the direction. The oblique ray drops 10
        // units at 4/5 per unit travelled, so it lands after 12.5 at x = 12.5 * 3/5 = 7.5.
        float distance;
    };
    // Some numbers behind the rows: the sphere of radius 1 hit 0.6 off centre is met sqrt(1 -
    // 0.36) = 0.8 before its middle, at z 9.2. The capsule of height 4 and radius 0.5 ends at y 2
    // and is straight up to y 1.5, so a ray at y 1.2 meets the side. With height 0.5 and radius 1
    // only a sphere of radius 1 remains, its top at y 1.
    const Case cases[] = {
        {"box face", [](PhysicsTest& t) { return t.Box({0, 0, 10}, {2, 2, 2}); }, {0.3f, -0.2f, 0}, {0, 0, 1},
         {0.3f, -0.2f, 9}, {0, 0, -1}, 9},
        {"box from above", [](PhysicsTest& t) { return t.Box({0, 0, 10}, {2, 2, 2}); }, {0.5f, 5, 10}, {0, -1, 0},
         {0.5f, 1, 10}, {0, 1, 0}, 4},
        {"turned box (45 degrees about y): its local +x face", [](PhysicsTest& t) {
             auto* b = t.Box({0, 0, 10}, {2, 2, 2});
             // The turn takes local +x to (1, 0, -1)/sqrt(2), so that face lies on x - (z - 10) =
             // sqrt(2). At x 0.3 this gives z = 10.3 - sqrt(2), about 8.886.
             b->transform().set_rotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
             return b;
         }, {0.3f, 0, 0}, {0, 0, 1}, {0.3f, 0, 10.3f - std::sqrt(2.0f)}, {1, 0, -1}, 10.3f - std::sqrt(2.0f)},
        {"stretched box (x scale 3) hit from the side", [](PhysicsTest& t) {
             auto* b = t.Box({0, 0, 0}, {2, 2, 2});
             // Half the size, 1, times 3 puts the side at x 3, which is 7 from the origin at x 10.
             // The normal must stay unit length despite the scale.
             b->transform().set_localScale({3, 1, 1});
             return b;
         }, {10, 0, 0}, {-1, 0, 0}, {3, 0, 0}, {1, 0, 0}, 7},
        {"box with an offset centre", [](PhysicsTest& t) {
             auto* b = t.Box({0, 0, 10}, {2, 2, 2});
             // The centre is an offset from the object: 10 + 2 - 1 puts the near face at z 11.
             b->set_center({0, 0, 2});
             return b;
         }, {0, 0, 0}, {0, 0, 1}, {0, 0, 11}, {0, 0, -1}, 11},
        {"sphere head on", [](PhysicsTest& t) { return t.Sphere({0, 0, 10}, 1); }, {0, 0, 0}, {0, 0, 1}, {0, 0, 9},
         {0, 0, -1}, 9},
        {"sphere off centre", [](PhysicsTest& t) { return t.Sphere({0, 0, 10}, 1); }, {0.6f, 0, 0}, {0, 0, 1},
         {0.6f, 0, 9.2f}, {0.6f, 0, -0.8f}, 9.2f},
        {"sphere grown by the largest scale axis", [](PhysicsTest& t) {
             auto* s = t.Sphere({0, 0, 10}, 1);
             // A sphere stays round under uneven scale: the largest factor, 3, gives radius 3 and
             // a hit at 10 - 3 = 7.
             s->transform().set_localScale({0.5f, 3, 1});
             return s;
         }, {0, 0, 0}, {0, 0, 1}, {0, 0, 7}, {0, 0, -1}, 7},
        {"capsule side", [](PhysicsTest& t) { return t.Capsule({0, 0, 10}, 0.5f, 4); }, {0, 1.2f, 0}, {0, 0, 1},
         {0, 1.2f, 9.5f}, {0, 0, -1}, 9.5f},
        {"capsule end cap along its axis", [](PhysicsTest& t) { return t.Capsule({0, 0, 10}, 0.5f, 4); }, {0, 10, 10},
         {0, -1, 0}, {0, 2, 10}, {0, 1, 0}, 8},
        {"capsule lying along x", [](PhysicsTest& t) { return t.Capsule({0, 0, 10}, 0.5f, 4, 0); }, {10, 0, 10},
         {-1, 0, 0}, {2, 0, 10}, {1, 0, 0}, 8},
        {"capsule shorter than its diameter is a sphere", [](PhysicsTest& t) { return t.Capsule({0, 0, 10}, 1, 0.5f); },
         {0, 10, 10}, {0, -1, 0}, {0, 1, 10}, {0, 1, 0}, 9},
        {"mesh front face", [](PhysicsTest& t) {
             auto* m = t.MeshOf(QuadMesh(), {0, 0, 10});
             // The quad's front looks towards +z, so it needs the half turn to face a ray coming
             // from z 0; back faces are not hit by default.
             m->transform().set_rotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
             return m;
         }, {0.25f, 0.5f, 0}, {0, 0, 1}, {0.25f, 0.5f, 10}, {0, 0, -1}, 10},
        {"oblique ray onto a mesh", [](PhysicsTest& t) { return t.MeshOf(QuadMesh(10), {0, 0, 0}); }, {0, 0, 10},
         {3, 0, -4}, {7.5f, 0, 0}, {0, 0, 1}, 12.5f},
    };
    for (const Case& c : cases) {
        Collider* made = c.make(*this);
        RaycastHit hit;
        // An assertion, because without a hit the fields compared below mean nothing.
        ASSERT_TRUE(Cast(c.origin, c.direction, hit)) << c.what;
        EXPECT_EQ(hit.collider, made) << c.what;
        ExpectVec(hit.point, c.point, 1e-4f, c.what);
        ExpectVec(hit.normal, glm::normalize(c.normal), 1e-4f, c.what);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
        EXPECT_EQ(hit.transform(), &made->transform()) << c.what;
        // Removed at once, since most cases use the same spot and a leftover shape would take the
        // next case's ray.
        engine::DestroyImmediate(made->gameObject());
    }
}

// The three shapes overlap around the origin, so one starting point lies inside them all, and a
// far wall counted as a hit in any of them fails the test.
TEST_F(Raycasts, RaysFromInsideASolidShapeDoNotHitIt) {
    Box({0, 0, 0}, {2, 2, 2});
    Sphere({0, 0, 0}, 1.5f);
    Capsule({0, 0, 0}, 1, 4);
    RaycastHit hit;
    for (glm::vec3 dir : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, -1)})
        EXPECT_FALSE(Cast({0, 0.1f, 0}, dir, hit));
    // From outside the same shapes are there.
    EXPECT_TRUE(Cast({0, 0, -10}, {0, 0, 1}, hit));
}

// The colliders are created out of distance order, so a result list in creation order would not
// pass.
TEST_F(Raycasts, NearestFirstAndOneHitPerCollider) {
    auto* far = Box({0, 0, 15});
    auto* nearest = Box({0, 0, 5});
    auto* middle = Sphere({0, 0, 10});
    // With back faces counted the ray crosses the cube's surface twice, which makes the one-hit
    // rule visible.
    physics().set_queriesHitBackfaces(true);
    auto* cube = MeshOf(CubeMesh(0.5f), {0, 0, 20});

    RaycastHit hit;
    ASSERT_TRUE(Cast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, nearest);
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);

    auto all = physics().RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(all.size(), 4u);  // the cube's far side, a back face, is not a second hit
    const Collider* order[] = {nearest, middle, far, cube};
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].collider, order[i]) << i;
    EXPECT_FLOAT_EQ(all[3].distance, 19.5f);

    // At 12 the limit falls between the sphere around z 10 and the far box, whose face is at 14.5.
    EXPECT_EQ(physics().RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 12.0f).size(), 2u);
    EXPECT_TRUE(physics().RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 4.0f).empty());
    // The maximum distance is inclusive: the face at 4.5 is missed with 4.4 and hit with exactly
    // 4.5.
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 1}, hit, 4.4f));
    EXPECT_TRUE(Cast({0, 0, 0}, {0, 0, 1}, hit, 4.5f));
    EXPECT_TRUE(physics().RaycastAll(Ray({0, 0, 0}, {0, 0, -1})).empty());
}

// All three boxes lie on one ray, with faces at 1.5, 4.5 and 9.5, so the collider found tells
// which filters let their box through.
TEST_F(Raycasts, LayerMasksAndTriggers) {
    const int ground = engine::LayerMask::NameToLayer("Ground");
    const int animal = engine::LayerMask::NameToLayer("Animal");
    auto* solid = Box({0, 0, 10}, glm::vec3(1), animal);
    auto* trigger = Box({0, 0, 5}, glm::vec3(1), ground);
    trigger->set_isTrigger(true);
    auto* ignored = Box({0, 0, 2}, glm::vec3(1), PhysicsWorld::kIgnoreRaycastLayer);

    struct Case {
        // One bit per layer, as in 1 << animal; 0 selects no layer at all.
        int mask;
        // UseGlobal follows the world's setting, while Ignore and Collide override it in either
        // direction.
        QueryTriggerInteraction triggers;
        bool globalTriggers;
        // Null where the ray should find nothing.
        Collider* expected;
    };
    // With the default layers the box at z 2 is passed over, so the trigger at z 5 comes first,
    // and the solid box at z 10 once triggers are left out. Only kAllLayers brings the nearest box
    // back.
    const Case cases[] = {
        {PhysicsWorld::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true, trigger},
        {PhysicsWorld::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false, solid},
        {PhysicsWorld::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, solid},
        {PhysicsWorld::kDefaultRaycastLayers, QueryTriggerInteraction::Collide, false, trigger},
        {PhysicsWorld::kAllLayers, QueryTriggerInteraction::UseGlobal, true, ignored},
        {1 << animal, QueryTriggerInteraction::Collide, true, solid},
        {engine::LayerMask::GetMask({"Ground"}), QueryTriggerInteraction::UseGlobal, true, trigger},
        {engine::LayerMask::GetMask({"Ground"}), QueryTriggerInteraction::Ignore, true, nullptr},
        {0, QueryTriggerInteraction::Collide, true, nullptr},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        physics().set_queriesHitTriggers(cases[i].globalTriggers);
        RaycastHit hit;
        const bool found = physics().Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, PhysicsWorld::kInfinity, cases[i].mask,
                                             cases[i].triggers);
        EXPECT_EQ(found ? hit.collider : nullptr, cases[i].expected) << i;
        // RaycastAll has to apply the same filters, so it is empty exactly when the single cast
        // finds nothing.
        EXPECT_EQ(physics().RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), PhysicsWorld::kInfinity, cases[i].mask,
                                       cases[i].triggers).empty(),
                  cases[i].expected == nullptr)
            << i;
    }
    // A layer change counts at once.
    solid->gameObject()->set_layer(ground);
    RaycastHit hit;
    // The solid box was the only collider on the animal layer, so that mask now finds nothing.
    EXPECT_FALSE(physics().Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100, 1 << animal));
}

TEST_F(Raycasts, BackFacesOnlyWhileTheSwitchIsOn) {
    auto* quad = MeshOf(QuadMesh(), {0, 0, 0});  // front towards +z
    struct Case {
        bool backfaces;
        glm::vec3 origin, direction;
        bool hits;
    };
    const Case cases[] = {
        {false, {0, 0, 5}, {0, 0, -1}, true},
        {false, {0, 0, -5}, {0, 0, 1}, false},
        {true, {0, 0, -5}, {0, 0, 1}, true},
        {true, {0, 0, 5}, {0, 0, -1}, true},
    };
    for (const Case& c : cases) {
        physics().set_queriesHitBackfaces(c.backfaces);
        RaycastHit hit;
        // The quad has no thickness, so the side the ray comes from alone decides whether it sees
        // a front or a back.
        EXPECT_EQ(Cast(c.origin, c.direction, hit), c.hits) << c.backfaces << " from z " << c.origin.z;
        // The normal faces whoever looks, front or back.
        if (c.hits) ExpectVec(hit.normal, -c.direction, 1e-6f);
    }
    // A mirroring scale turns the front to -z.
    physics().set_queriesHitBackfaces(false);
    // One negative axis reverses the winding of the triangles as seen from a given side. With the
    // switch off, the side that was hit before is now missed and the other one is hit.
    quad->transform().set_localScale({-1, 1, 1});
    EXPECT_EQ(CastCollider({0, 0, 5}, {0, 0, -1}), nullptr);
    EXPECT_EQ(CastCollider({0, 0, -5}, {0, 0, 1}), quad);
}

// Each step builds on the transform and radius left by the one before, and the expected distances
// add up accordingly.
TEST_F(Raycasts, CollidersFollowTheirObjectsWithinTheFrame) {
    auto* sphere = Sphere({0, 0, 10}, 1);
    RaycastHit hit;
    ASSERT_TRUE(Cast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 9);

    // Changes between two queries of one frame are seen by the second.
    sphere->transform().set_position({0, 0, 20});
    ASSERT_TRUE(Cast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 19);
    // The radius in the world is 1 * 2, so the hit moves to 20 - 2 = 18.
    sphere->transform().set_localScale(glm::vec3(2));
    ASSERT_TRUE(Cast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 18);
    // The scale of 2 still applies: 0.25 * 2 = 0.5, hence 19.5.
    sphere->set_radius(0.25f);
    ASSERT_TRUE(Cast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 19.5f);

    // A parent carries it along.
    auto* parent = Object({0, 0, 0}, "parent");
    sphere->transform().SetParent(&parent->transform());
    // The sphere kept its place at z 20 when it was attached to a parent at the origin; now it
    // sits at 15 and is hit at 15 - 0.5.
    parent->transform().set_position({0, 0, -5});
    ASSERT_TRUE(Cast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 14.5f);

    // Disabled component, inactive object or parent, destroyed: gone; back when enabled again.
    sphere->set_enabled(false);
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 1}, hit));
    // A disabled collider leaves the world altogether; it is not just skipped by queries.
    EXPECT_EQ(physics().colliderCount(), 0u);
    sphere->set_enabled(true);
    EXPECT_TRUE(Cast({0, 0, 0}, {0, 0, 1}, hit));
    parent->SetActive(false);
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 1}, hit));
    parent->SetActive(true);
    EXPECT_TRUE(Cast({0, 0, 0}, {0, 0, 1}, hit));
    Frame();
    engine::Destroy(parent);
    // Destroy is deferred, unlike DestroyImmediate, so a frame has to pass before the parent and
    // its child are gone.
    Frame();
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(physics().colliderCount(), 0u);
}

TEST_F(Raycasts, CollidersLeavingInAnyOrderLeaveTheOthersInPlace) {
    std::vector<engine::BoxCollider*> boxes;
    for (int i = 0; i < 6; ++i) boxes.push_back(Box({i * 3.0f, 0, 10}));
    // Each box has its own ray, 3 apart. Comparing with the expected box also catches a ray that
    // reports a neighbour in its place.
    auto present = [&](int i) { return CastCollider({i * 3.0f, 0, 0}, {0, 0, 1}) == boxes[static_cast<size_t>(i)]; };
    // One from the middle, then the first, then the last, so that the bookkeeping is tried at both
    // ends.
    for (int gone : {2, 0, 5}) boxes[static_cast<size_t>(gone)]->set_enabled(false);
    EXPECT_EQ(physics().colliderCount(), 3u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(present(i), i == 1 || i == 3 || i == 4) << i;
    boxes[0]->set_enabled(true);
    // Box 0 comes back while box 3 goes for good, which leaves 0, 1 and 4.
    engine::DestroyImmediate(boxes[3]);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(present(i), i == 0 || i == 1 || i == 4) << i;
}

TEST_F(Raycasts, AZeroScaleOrUnusableRayFindsNothing) {
    auto* box = Box({0, 0, 10});
    RaycastHit hit;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Cast({nan, 0, 0}, {0, 0, 1}, hit));
    // A zero direction cannot be normalised, so it must be turned away rather than spread NaN.
    EXPECT_FALSE(physics().Raycast(Ray({0, 0, 0}, {0, 0, 0}), hit));
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 1}, hit, -1));
    // Comparisons with NaN are false, so a test such as distance > limit would not reject this by
    // itself.
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 1}, hit, nan));
    EXPECT_TRUE(physics().RaycastAll(Ray({0, 0, 0}, {nan, 0, 1})).empty());
    // Shows that the box can be hit, so the misses above come from the rays.
    ASSERT_TRUE(Cast({0, 0, 0}, {0, 0, 1}, hit));

    // A flattened axis leaves the scale without an inverse to bring the ray into the box's space.
    // The collider is only passed over meanwhile: restoring the scale brings it back.
    box->transform().set_localScale({1, 0, 1});
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 1}, hit));
    box->transform().set_localScale({1, 1, 1});
    EXPECT_TRUE(Cast({0, 0, 0}, {0, 0, 1}, hit));
    box->set_size({1, nan, 1});
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 1}, hit));
    // A NaN size has to keep the box out of overlap queries as well as out of ray casts.
    EXPECT_TRUE(physics().OverlapSphere({0, 0, 10}, 1).empty());
}

// Asking one collider skips the world's filters and whatever stands in front, but not the distance
// limit or the enabled state.
TEST_F(Raycasts, OneColliderAloneIgnoresLayerAndTrigger) {
    auto* box = Box({0, 0, 10}, glm::vec3(2), PhysicsWorld::kIgnoreRaycastLayer);
    box->set_isTrigger(true);
    auto* blocker = Box({0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(box->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100));
    EXPECT_EQ(hit.collider, box);
    EXPECT_FLOAT_EQ(hit.distance, 9);
    // The face is at 10 - 1 = 9, beyond a limit of 8.
    EXPECT_FALSE(box->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 8));
    EXPECT_FALSE(box->Raycast(Ray({0, 0, 0}, {0, 1, 0}), hit, 100));
    box->set_enabled(false);
    EXPECT_FALSE(box->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100));
    EXPECT_TRUE(blocker->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100));
}

TEST_F(Raycasts, EachEngineHasItsOwnWorld) {
    physics().set_queriesHitBackfaces(true);
    physics().IgnoreLayerCollision(3, 4);
    Box({0, 0, 10});
    EXPECT_EQ(physics().colliderCount(), 1u);
    // The fixture's engine ends with the test; a second one starts afresh.
    TearDown();
    // Called by hand to pair with the TearDown above; the framework's own TearDown then ends this
    // second engine.
    SetUp();
    EXPECT_FALSE(physics().queriesHitBackfaces());
    EXPECT_TRUE(physics().queriesHitTriggers());
    EXPECT_FALSE(physics().GetIgnoreLayerCollision(3, 4));
    EXPECT_EQ(physics().colliderCount(), 0u);
    EXPECT_EQ(CastCollider({0, 0, 0}, {0, 0, 1}), nullptr);
}

}  // namespace
