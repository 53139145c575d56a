/*
 * Runs the ground lookup, model renderer search, mesh sampling, collider fitting and overlap
 * helpers against small hand-built scenes, and compares the results with numbers worked out by
 * hand. Nearly every scene starts from objects made with GameObject::Create, moved, turned or
 * scaled so that a helper that skipped or added a transform would give a different answer. Block
 * and Child supply the shared geometry and hierarchy, and ExpectVec compares vectors with a
 * tolerance. The tests go through state behind static calls, such as the current physics world and
 * the engine's random generator, so the order of setup and query inside a test matters.
 */
#include "engine/core/EngineRandom.h"
#include "engine/core/Exception.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/World.h"
#include "foundation/ColliderExtensions.h"
#include "foundation/GameUtils.h"
#include "foundation/MeshUtil.h"
#include "foundation/PhysicsUtil.h"
#include "support/EngineFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <limits>
#include <set>

using engine::GameObject;
using plyfold::ColliderExtensions;
using plyfold::GameUtils;
using plyfold::MeshUtil;
using plyfold::PhysicsUtil;

namespace {

// Compares component by component, so a failure names the axis that is off. The tolerance absorbs
// float error from rotations and ray hits; tests that expect an untouched value use EXPECT_EQ
// instead.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A unit cube mesh standing on its base: bounds centre (0, 0.5, 0), size 1.
std::shared_ptr<engine::Mesh> Block(const std::string& name = "block") {
    auto mesh = std::make_shared<engine::Mesh>(name);
    std::vector<glm::vec3> v;
    // The bits of i choose the corner: bit 0 the x side, bit 1 the height, bit 2 the z side. So i
    // = 5 gives (0.5, 0, 0.5), and the index list below relies on this numbering.
    for (int i = 0; i < 8; ++i) v.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 1.0f : 0.0f, i & 4 ? 0.5f : -0.5f});
    mesh->SetVertices(v);
    // Two triangles for each of the six faces. The first six indices use corners 0, 2, 3 and 1,
    // which are the face at z -0.5.
    const uint32_t tris[] = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2,
                             1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3};
    mesh->SetTriangles(tris);
    return mesh;
}

// Passing false keeps the child's local transform rather than its world one, so a new child lands
// on its parent. The fitting test needs this: its body must follow the model to x 2.
GameObject* Child(GameObject* parent, const std::string& name) {
    auto* go = GameObject::Create(name);
    go->transform().SetParent(&parent->transform(), false);
    return go;
}

class PhysicsHelpers : public testing_support::EngineTest {};

TEST_F(PhysicsHelpers, GroundedPositionsLookDownOntoTheGroundLayerOnly) {
    const int ground = engine::LayerMask::NameToLayer("Ground");
    // A ground slab whose top is at y 1.2345.
    auto* slab = GameObject::Create("ground");
    slab->set_layer(ground);
    slab->transform().set_position({0, 0.6f, 0});
    // Half of 1.269 is 0.6345, and 0.6 + 0.6345 puts the top at 1.2345. The extra decimals show
    // that the result is rounded to 1.23.
    slab->AddComponent<engine::BoxCollider>()->set_size({20, 1.269f, 20});
    auto* roof = GameObject::Create("roof");
    // The roof hangs between the start of the ray and the slab, so a ray that ignored layers would
    // stop near y 5 instead of 1.23.
    roof->set_layer(engine::LayerMask::NameToLayer("Deco"));
    roof->transform().set_position({0, 5, 0});
    roof->AddComponent<engine::BoxCollider>()->set_size({20, 0.1f, 20});

    const glm::vec3 up(0, 1, 0);
    ExpectVec(GameUtils::GetGroundedPosition({3.14159f, 0, 4}, up), {3.14f, 1.23f, 4});
    // Below the ground too: the ray starts 100 above.
    ExpectVec(GameUtils::GetGroundedPosition({3, -50, 4}, up), {3, 1.23f, 4});
    // The slab reaches only to x 10, so nothing lies below this point and the position comes back
    // as it went in.
    const glm::vec3 beside(30.5f, 2, 0);
    EXPECT_EQ(GameUtils::GetGroundedPosition(beside, up), beside);
    // The ray runs along -up from 100 units above in y.
    ExpectVec(GameUtils::GetGroundedPosition({0, 0, -95.123f}, glm::normalize(glm::vec3(0, 1, -1))), {0, 1.23f, 3.64f});
    // A zero up vector gives the ray no direction; the input is returned here too.
    EXPECT_EQ(GameUtils::GetGroundedPosition(beside, glm::vec3(0)), beside);
}

TEST_F(PhysicsHelpers, TheModelRendererPrefersMeshRenderers) {
    auto* model = GameObject::Create("model");
    EXPECT_EQ(GameUtils::GetModelRenderer(model), nullptr);
    EXPECT_EQ(GameUtils::GetModelRenderer(nullptr), nullptr);

    auto skinnedMesh = Block("skinned");
    auto* skinned = Child(model, "body")->AddComponent<engine::SkinnedMeshRenderer>();
    skinned->set_sharedMesh(skinnedMesh);
    // The output starts with an unrelated mesh, so the check below proves that the call replaced
    // it.
    std::shared_ptr<engine::Mesh> mesh = Block("stale");
    EXPECT_EQ(GameUtils::GetModelRenderer(model, mesh), skinned);
    EXPECT_EQ(mesh, skinnedMesh);

    // A mesh renderer deeper down, after the skinned one, still wins; one under an inactive
    // object does not count.
    auto* hidden = Child(model, "hidden");
    hidden->AddComponent<engine::MeshRenderer>();
    hidden->SetActive(false);
    auto* props = Child(Child(model, "props"), "lamp");
    auto filterMesh = Block("lamp");
    props->AddComponent<engine::MeshFilter>()->set_sharedMesh(filterMesh);
    auto* lamp = props->AddComponent<engine::MeshRenderer>();
    EXPECT_EQ(GameUtils::GetModelRenderer(model, mesh), lamp);
    EXPECT_EQ(mesh, filterMesh);
    // Without a filter the renderer is still the answer, with no mesh.
    engine::DestroyImmediate(props->GetComponent<engine::MeshFilter>());
    EXPECT_EQ(GameUtils::GetModelRenderer(model, mesh), lamp);
    EXPECT_EQ(mesh, nullptr);
}

TEST_F(PhysicsHelpers, TriangleAreasAndFans) {
    // Corners 0 and 3 coincide, which lets the index list {0, 3, 1} form a triangle of zero area.
    // The first three corners form a right triangle with legs 2 and 3, so its area is 3.
    const glm::vec3 verts[] = {{0, 0, 0}, {2, 0, 0}, {0, 3, 0}, {0, 0, 0}};
    const uint32_t right[] = {0, 1, 2, 0, 1};  // a trailing part of a triangle is ignored
    EXPECT_EQ(MeshUtil::GetTriSizes(right, verts), std::vector<float>{3.0f});
    const uint32_t flat[] = {0, 3, 1};
    EXPECT_EQ(MeshUtil::GetTriSizes(flat, verts), std::vector<float>{0.0f});
    // Two indices do not complete a triangle, so the result has no entries rather than a zero.
    EXPECT_TRUE(MeshUtil::GetTriSizes(std::span<const uint32_t>(right, 2), verts).empty());
    // With four vertices the highest valid index is 3; index 4 must throw rather than read past
    // the end.
    const uint32_t beyond[] = {0, 1, 4};
    EXPECT_THROW(MeshUtil::GetTriSizes(beyond, verts), engine::ArgumentOutOfRangeException);

    struct Case {
        std::vector<uint32_t> polygon, triangles;
    };
    // Each fan joins the first corner to successive pairs of the others, giving n - 2 triangles
    // for n corners, and none below three. The entries are mesh indices that are passed on as they
    // are: {7, 8, 9} stays {7, 8, 9} and is not renumbered from 0.
    const Case fans[] = {
        {{0, 1, 2, 3}, {0, 1, 2, 0, 2, 3}},
        {{7, 8, 9}, {7, 8, 9}},
        {{4, 5, 6, 7, 8}, {4, 5, 6, 4, 6, 7, 4, 7, 8}},
        {{5, 6}, {}},
        {{}, {}},
    };
    for (const Case& c : fans) EXPECT_EQ(MeshUtil::GetTriangleIndexes(c.polygon), c.triangles);
}

TEST_F(PhysicsHelpers, PointsOnAMeshAreChosenByArea) {
    // Triangle 0 has no area; triangle 1 is the right triangle (0,0,0), (1,0,0), (0,0,2).
    auto mesh = std::make_shared<engine::Mesh>("area");
    mesh->SetVertices({{5, 5, 5}, {6, 5, 5}, {7, 5, 5}, {0, 0, 0}, {1, 0, 0}, {0, 0, 2}});
    const uint32_t tris[] = {0, 1, 2, 3, 4, 5};
    mesh->SetTriangles(tris);
    auto* go = GameObject::Create("area");
    go->transform().set_position({10, 0, 0});
    go->transform().set_rotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    go->transform().set_localScale(glm::vec3(2));
    // Expected points are given in mesh space and taken through the object's scale, turn and
    // position. The local point (0.5, 0, 0.5) scales to (1, 0, 1), turns to (1, 0, -1) and ends at
    // (11, 0, -1).
    auto world = [&](const glm::vec3& local) { return go->transform().TransformPoint(local); };

    struct Case {
        // u selects the triangle by accumulated area, while r1 and r2 place the point along the
        // two edges that leave its first corner.
        float u, r1, r2;
        glm::vec3 local;
    };
    const Case cases[] = {
        {0.0f, 0.5f, 0.25f, {6, 5, 5}},         // only u = 0 reaches the empty triangle
        {1e-6f, 0.5f, 0.25f, {0.5f, 0, 0.5f}},  // a + (b - a) 0.5 + (c - a) 0.25
        {1.0f, 0.75f, 0.5f, {0.25f, 0, 1}},     // r1 + r2 >= 1 folds back: 0.25 and 0.5
        {0.7f, 0.5f, 0.5f, {0.5f, 0, 1}},       // exactly 1 folds too (onto itself)
    };
    for (const Case& c : cases) ExpectVec(MeshUtil::GetPointInMesh(go, mesh.get(), c.u, c.r1, c.r2), world(c.local));

    // Random draws land on the surface, about twice as often in the bigger of two triangles.
    auto two = std::make_shared<engine::Mesh>("two");
    // The first triangle has area 0.5 and the second area 1, so two thirds of the draws should
    // fall in the second. They lie 10 apart in x, which lets p.x alone tell them apart.
    two->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {10, 0, 0}, {12, 0, 0}, {10, 0, 1}});
    two->SetTriangles(tris);
    auto* flat = GameObject::Create("flat");
    // A fixed seed keeps the measured share from varying between runs.
    engine::EngineRandom::SetSeed(42);
    int inBig = 0;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec3 p = MeshUtil::GetRandomPointInMesh(flat, two.get());
        EXPECT_FLOAT_EQ(p.y, 0);
        const bool big = p.x >= 10;
        // Rescales the bigger triangle to unit legs so that one test fits both: a point is inside
        // when the two coordinates add up to at most 1. For (11, 0, 0.5) this is 0.5 + 0.5 = 1,
        // exactly on the slanted edge.
        const float across = big ? (p.x - 10) / 2 + p.z : p.x + p.z;
        EXPECT_LE(across, 1.0f + 1e-5f);
        EXPECT_GE(std::min(p.x, p.z), 0.0f);
        inBig += big;
    }
    // With 3000 draws the standard deviation of the share is about 0.0086, so 0.04 leaves more
    // than four of them on either side.
    EXPECT_NEAR(static_cast<double>(inBig) / kDraws, 2.0 / 3.0, 0.04);
}

TEST_F(PhysicsHelpers, NoTriangleToPickIsLogged) {
    auto* go = GameObject::Create("spot");
    go->transform().set_position({1, 2, 3});
    auto empty = std::make_shared<engine::Mesh>("empty");
    auto broken = std::make_shared<engine::Mesh>("broken");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One NaN coordinate makes the triangle's area NaN, and every ordered comparison with NaN is
    // false, so no triangle can be selected by its area.
    broken->SetVertices({{0, 0, 0}, {nan, 0, 0}, {0, 0, 1}});
    const uint32_t tri[] = {0, 1, 2};
    broken->SetTriangles(tri);
    // An empty mesh, a mesh with a NaN area and no mesh at all end the same way: the message is
    // logged and the object's own position is returned.
    for (const engine::Mesh* mesh : {empty.get(), broken.get(), static_cast<engine::Mesh*>(nullptr)}) {
        // Created anew for each mesh, so a message logged for one cannot satisfy the check for the
        // next.
        engine::LogCapture capture;
        EXPECT_EQ(MeshUtil::GetRandomPointInMesh(go, mesh), glm::vec3(1, 2, 3));
        EXPECT_TRUE(capture.Contains("triIndex should never be -1"));
    }
    EXPECT_THROW(MeshUtil::GetRandomPointInMesh(nullptr, empty.get()), engine::ArgumentException);
}

// Covers the getters first and the setters second, because the setters overwrite the values that
// the table expects. Centres and heights come back unscaled, while radii include the object's
// scale. A mesh collider or a null gives zeros instead of an error.
TEST_F(PhysicsHelpers, ColliderValuesThroughOneInterface) {
    auto make = [](const glm::vec3& scale) {
        auto* go = GameObject::Create("c");
        go->transform().set_localScale(scale);
        return go;
    };
    // The scale differs by axis to show which one counts: radius 0.5 is multiplied by the x scale
    // 2 to give 1, not by the larger 5. The height reported for a sphere is its plain radius, 0.5.
    auto* sphere = make({2, 5, 5})->AddComponent<engine::SphereCollider>();
    sphere->set_radius(0.5f);
    sphere->set_center({1, 2, 3});
    auto* capsule = make({3, 1, 1})->AddComponent<engine::CapsuleCollider>();
    capsule->set_radius(0.25f);
    capsule->set_height(3);
    // Both horizontal sides are 2, but the scales differ: half the z side times 3 gives the radius
    // 3, and half the x side times 2 gives the shortest radius 2.
    auto* tie = make({2, 1, 3})->AddComponent<engine::BoxCollider>();
    tie->set_size({2, 1, 2});
    auto* wide = make({1, 1, 1})->AddComponent<engine::BoxCollider>();
    // At scale 1 the radius is half of the wider side, 4 / 2 = 2, and the shortest radius is 2 / 2
    // = 1.
    wide->set_size({4, 7, 2});
    auto* mesh = make({1, 1, 1})->AddComponent<engine::MeshCollider>();

    struct Case {
        const char* what;
        engine::Collider* collider;
        glm::vec3 center;
        float height, radius, shortest;
    };
    const Case cases[] = {
        {"sphere", sphere, {1, 2, 3}, 0.5f, 1.0f, 1.0f},
        {"capsule", capsule, {0, 0, 0}, 3, 0.75f, 0.75f},
        {"box, x and z tied: the z side", tie, {0, 0, 0}, 1, 3, 2},
        {"box, x wider", wide, {0, 0, 0}, 7, 2, 1},
        {"mesh", mesh, {0, 0, 0}, 0, 0, 0},
        {"none", nullptr, {0, 0, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColliderExtensions::GetCenter(c.collider), c.center) << c.what;
        EXPECT_FLOAT_EQ(ColliderExtensions::GetHeight(c.collider), c.height) << c.what;
        EXPECT_FLOAT_EQ(ColliderExtensions::GetRadius(c.collider), c.radius) << c.what;
        EXPECT_FLOAT_EQ(ColliderExtensions::GetShortestRadius(c.collider), c.shortest) << c.what;
    }

    // The mesh collider and the null are included because the setters must accept them without
    // failing.
    const std::vector<engine::Collider*> all = {sphere, capsule, wide, mesh, nullptr};
    for (engine::Collider* c : all) {
        ColliderExtensions::SetCenter(c, {4, 5, 6});
        ColliderExtensions::SetRadius(c, 1.5f);
    }
    EXPECT_EQ(sphere->center(), glm::vec3(4, 5, 6));
    // The setter stores the radius as given. Since the getter applies the scale of 2, GetRadius
    // would now report 3, so a set followed by a get does not return the same number on a scaled
    // object.
    EXPECT_FLOAT_EQ(sphere->radius(), 1.5f);
    EXPECT_EQ(capsule->center(), glm::vec3(4, 5, 6));
    EXPECT_FLOAT_EQ(capsule->radius(), 1.5f);
    EXPECT_EQ(wide->center(), glm::vec3(4, 5, 6));
    // A box takes the radius as half its width and depth, 2 * 1.5 = 3, and keeps its height of 7.
    EXPECT_EQ(wide->size(), glm::vec3(3, 7, 3));
}

TEST_F(PhysicsHelpers, FittingAColliderToAModel) {
    // A block model at x 2: its renderer's world box runs from (1.5, 0, -0.5) to (2.5, 1, 0.5);
    // with the origin it spans (0, 0, -0.5) to (2.5, 1, 0.5).
    auto* model = GameObject::Create("model");
    model->transform().set_position({2, 0, 0});
    auto* body = Child(model, "body");
    auto block = Block();
    body->AddComponent<engine::MeshFilter>()->set_sharedMesh(block);
    body->AddComponent<engine::MeshRenderer>();
    const glm::vec3 scale(2, 1, 1);

    auto* holder = GameObject::Create("holder");
    // The quarter turn exposes how each collider type treats the centre: only the capsule's
    // expected offset is rotated.
    holder->transform().set_rotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    auto* box = holder->AddComponent<engine::BoxCollider>();
    auto* sphere = holder->AddComponent<engine::SphereCollider>();
    auto* capsule = holder->AddComponent<engine::CapsuleCollider>();
    auto* mesh = holder->AddComponent<engine::MeshCollider>();
    // Cleared first, so the mesh found at the end can only have come from the fit.
    mesh->set_sharedMesh(nullptr);

    engine::LogCapture capture;
    ColliderExtensions::FitToRenderer(box, model, scale);
    EXPECT_TRUE(capture.Contains("Total bounds:Center: (1.25, 0.50, 0.00), Extents: (1.25, 0.50, 0.50)"));
    ExpectVec(box->center(), {1.25f, 0.5f, 0});
    // The total bounds measure (2.5, 1, 1), and the scale doubles x to 5. The centre above is that
    // of the bounds as logged, with neither the scale nor the holder's turn applied.
    ExpectVec(box->size(), {5, 1, 1});

    ColliderExtensions::FitToRenderer(sphere, model, scale);
    // Unlike the box, the sphere takes its centre relative to the model's position: 1.25 - 2 =
    // -0.75. Its radius is the largest extent after scaling, 1.25 * 2 = 2.5.
    ExpectVec(sphere->center(), {-0.75f, 0.5f, 0});
    EXPECT_FLOAT_EQ(sphere->radius(), 2.5f);

    ColliderExtensions::FitToRenderer(capsule, model, scale);
    ExpectVec(capsule->center(), {0, 0.5f, 0.75f});  // the offset turned by the holder
    EXPECT_FLOAT_EQ(capsule->radius(), 2.5f);
    EXPECT_FLOAT_EQ(capsule->height(), 1);

    ColliderExtensions::FitToRenderer(mesh, model, scale);
    EXPECT_EQ(mesh->sharedMesh(), block);

    // A missing collider is tolerated, whereas a missing model is an error.
    EXPECT_NO_THROW(ColliderExtensions::FitToRenderer(nullptr, model, scale));
    EXPECT_THROW(ColliderExtensions::FitToRenderer(box, nullptr, scale), engine::ArgumentException);
}

// Measuring has side effects that this test pins down: the renderer's local bounds are replaced,
// the result is logged, and the skin object gains a convex mesh collider made from the posed mesh.
TEST_F(PhysicsHelpers, ASkinnedRendererIsMeasuredInItsCurrentPose) {
    auto* model = GameObject::Create("animal");
    auto* skin = Child(model, "skin");
    auto* bone = Child(model, "bone");
    auto mesh = Block("animal");
    // Each vertex follows bone 0 with full weight. Together with the identity bind pose this makes
    // the whole block move exactly as the bone does, so the centre rises from 0.5 to 2.5.
    mesh->SetBoneWeights(std::vector<engine::BoneWeight>(mesh->vertexCount(), engine::BoneWeight{{0, 0, 0, 0}, {1, 0, 0, 0}}));
    mesh->SetBindposes({glm::mat4(1.0f)});
    auto* skinned = skin->AddComponent<engine::SkinnedMeshRenderer>();
    skinned->set_sharedMesh(mesh);
    skinned->set_bones({&bone->transform()});
    bone->transform().set_localPosition({0, 2, 0});  // the pose lifts the block by 2

    engine::LogCapture capture;
    const engine::Bounds b = ColliderExtensions::GetBoundsFromRenderer(skinned);
    ExpectVec(b.center, {0, 2.5f, 0});
    ExpectVec(b.extents, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(skinned->localBounds(), b);
    EXPECT_TRUE(capture.Contains("Center: (0.00, 2.50, 0.00), Extents: (0.50, 0.50, 0.50)"));
    auto* hull = skin->GetComponent<engine::MeshCollider>();
    ASSERT_NE(hull, nullptr);
    EXPECT_TRUE(hull->convex());
    ASSERT_NE(hull->sharedMesh(), nullptr);
    EXPECT_EQ(hull->sharedMesh()->bounds(), b);
    // The baked hull stands where the pose put it.
    engine::RaycastHit hit;
    // The ray drops from y 10 onto the top of the lifted block, which is 2 + 1 = 3. A hull baked
    // in the rest pose would be hit at y 1.
    ASSERT_TRUE(engine::PhysicsWorld::Current().Raycast(engine::Ray({0, 10, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider, hull);
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);
}

// The first query must come before the layer pair is ignored: it fixes the stored mask at -1, with
// all 32 bits set. The later change therefore does not show, although a fresh reading would have
// bit 6 cleared. Layers run from 0 to 31, and numbers outside that range throw.
TEST_F(PhysicsHelpers, CollisionMasksAreReadOnceForTheRun) {
    EXPECT_EQ(PhysicsUtil::GetCollisionMaskForLayer(5), -1);
    engine::PhysicsWorld::Current().IgnoreLayerCollision(5, 6);
    EXPECT_EQ(PhysicsUtil::GetCollisionMaskForLayer(5), -1);
    EXPECT_THROW(PhysicsUtil::GetCollisionMaskForLayer(32), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(PhysicsUtil::GetCollisionMaskForLayer(-1), engine::ArgumentOutOfRangeException);
}

TEST_F(PhysicsHelpers, OverlapsShapedLikeColliders) {
    const int animal = engine::LayerMask::NameToLayer("Animal");
    auto place = [](const glm::vec3& at, int layer = 0) {
        auto* go = GameObject::Create("thing");
        go->transform().set_position(at);
        go->set_layer(layer);
        return go;
    };
    // The sphere's own shape sits at its centre offset (10, 0, 0) with radius 2; the query
    // looks at the object's position with that radius.
    auto* probe = place({0, 0, 0})->AddComponent<engine::SphereCollider>();
    probe->transform().set_localScale(glm::vec3(2));
    probe->set_center({5, 0, 0});
    probe->set_radius(1);
    auto* nearBox = place({0, 0, 2.4f})->AddComponent<engine::BoxCollider>();
    // Triggers count as hits in these queries, so this one is expected in both results.
    auto* trigger = place({0, -2.2f, 0})->AddComponent<engine::SphereCollider>();
    trigger->set_isTrigger(true);
    auto* pet = place({-2.2f, 0, 0}, animal)->AddComponent<engine::SphereCollider>();
    place({0, 0, 4})->AddComponent<engine::BoxCollider>();  // out of reach

    auto found = PhysicsUtil::OverlapSphere(probe, engine::PhysicsWorld::kAllLayers);
    // Compared as sets, so the test does not depend on the order in which the physics world
    // reports hits.
    EXPECT_EQ(std::set<engine::Collider*>(found.begin(), found.end()),
              (std::set<engine::Collider*>{nearBox, trigger, pet}));
    // Clearing the bit of the animal layer removes only the pet.
    found = PhysicsUtil::OverlapSphere(probe, ~(1 << animal));
    EXPECT_EQ(std::set<engine::Collider*>(found.begin(), found.end()), (std::set<engine::Collider*>{nearBox, trigger}));

    // The box query adds the centre unturned; the collider's own shape is turned to (0, 0, -3).
    auto* boxProbe = place({0, 20, 0})->AddComponent<engine::BoxCollider>();
    boxProbe->transform().set_rotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    boxProbe->set_center({3, 0, 0});
    // The probe's own turned shape covers z -4 to -2, outside the query's z range of -1 to 1, so
    // the probe does not find itself.
    boxProbe->set_size({2, 2, 4});
    // Turned, the query spans x 1 to 5 and z -1 to 1; unturned it would span x 2 to 4, z -2 to 2.
    place({3, 20, 1.8f})->AddComponent<engine::SphereCollider>()->set_radius(0.3f);
    // Reaches from x 4.4 to 5, which only the turned box covers. The sphere at z 1.8 is the
    // opposite case: only an unturned box would touch it.
    auto* ahead = place({4.7f, 20, 0})->AddComponent<engine::SphereCollider>();
    ahead->set_radius(0.3f);
    EXPECT_EQ(PhysicsUtil::OverlapBox(boxProbe, engine::PhysicsWorld::kAllLayers),
              std::vector<engine::Collider*>{ahead});

    EXPECT_THROW(PhysicsUtil::OverlapSphere(nullptr, -1), engine::ArgumentException);
    EXPECT_THROW(PhysicsUtil::OverlapBox(nullptr, -1), engine::ArgumentException);
    EXPECT_THROW(PhysicsUtil::GetBottomVertices(nullptr), engine::ArgumentException);
}

TEST_F(PhysicsHelpers, BottomCornersIgnoreRotationAndScale) {
    auto* go = GameObject::Create("crate");
    go->transform().set_position({1, 2, 3});
    go->transform().set_rotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    go->transform().set_localScale(glm::vec3(4));
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->set_center({0.5f, 1, 0});
    box->set_size({2, 4, 6});
    const auto corners = PhysicsUtil::GetBottomVertices(box);
    // Position plus centre is (1.5, 3, 3), and half the size is (1, 2, 3), so the base lies at y 1
    // with x from 0.5 to 2.5 and z from 0 to 6. The corners run round the rectangle from the
    // lowest x and z, and this order is part of what is checked.
    const glm::vec3 expected[] = {{0.5f, 1, 0}, {0.5f, 1, 6}, {2.5f, 1, 6}, {2.5f, 1, 0}};
    for (size_t i = 0; i < 4; ++i) ExpectVec(corners[i], expected[i]);
}

}  // namespace
