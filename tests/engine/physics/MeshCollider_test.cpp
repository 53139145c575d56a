#include "PhysicsFixture.h"

#include "engine/physics/CollisionMesh.h"
#include "engine/render/MeshFilter.h"

#include <glm/gtc/quaternion.hpp>

using namespace physics_test;
using engine::Mesh;
using engine::MeshCollider;
using engine::Ray;
using engine::RaycastHit;

namespace {

constexpr int kCells = 4;
constexpr float kSide = 8.0f;

// A kCells x kCells grid of quads over [0, kSide] in x and z at y = 0, fronts up. Channel 0 maps
// the square onto [0, 1]^2; channel 1 onto a flipped, shifted half strip, so the two differ at
// every point. Both are linear in the position, so the expected value at any point is exact.
glm::vec2 Uv0At(float x, float z) { return {x / kSide, z / kSide}; }
glm::vec2 Uv1At(float x, float z) { return {0.5f + 0.25f * x / kSide, 1.0f - z / kSide}; }

std::shared_ptr<Mesh> GridMesh() {
    auto mesh = std::make_shared<Mesh>("grid");
    std::vector<glm::vec3> v;
    std::vector<glm::vec2> uv0, uv1;
    const float step = kSide / kCells;
    for (int i = 0; i <= kCells; ++i)
        for (int j = 0; j <= kCells; ++j) {
            v.push_back({i * step, 0, j * step});
            uv0.push_back(Uv0At(i * step, j * step));
            uv1.push_back(Uv1At(i * step, j * step));
        }
    std::vector<uint32_t> tris;
    auto at = [](int i, int j) { return static_cast<uint32_t>(i * (kCells + 1) + j); };
    for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCells; ++j) {
            // Triangle 2q covers the half of quad q where the z fraction exceeds the x fraction.
            tris.insert(tris.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1)});
            tris.insert(tris.end(), {at(i, j), at(i + 1, j + 1), at(i + 1, j)});
        }
    mesh->SetVertices(v);
    mesh->SetUVs(0, uv0);
    mesh->SetUVs(1, uv1);
    mesh->SetTriangles(tris);
    return mesh;
}

class MeshColliders : public PhysicsTest {};

TEST_F(MeshColliders, HitsReportTheTriangleAndBothTextureCoordinates) {
    struct Case {
        float x, z;  // a point of the grid in mesh space
        int triangle;
    };
    const Case cases[] = {
        {0.5f, 1.5f, 0},        // quad 0 (i 0, j 0), upper half
        {1.5f, 0.5f, 1},        // quad 0, lower half
        {2.2f, 3.9f, 2 * 5 + 0},    // quad 5 (i 1, j 1): fz 0.95 > fx 0.1
        {7.9f, 7.1f, 2 * 15 + 1},   // quad 15 (i 3, j 3): fz 0.55 < fx 0.95
        {4.0f, 6.5f, 2 * (2 * 4 + 3) + 0},  // on a cell edge x = 4: either side gives the same UVs
        {0.001f, 7.999f, 2 * 3 + 0},
    };
    // Placed, turned and stretched unevenly, so that mesh space and world space differ.
    auto* collider = MeshOf(GridMesh(), {10, 1, -3});
    collider->transform().set_rotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)) *
                                       glm::angleAxis(glm::radians(10.0f), glm::vec3(1, 0, 0)));
    collider->transform().set_localScale({2.0f, 0.5f, 0.75f});
    for (const Case& c : cases) {
        const glm::vec3 target = collider->transform().TransformPoint({c.x, 0, c.z});
        const glm::vec3 origin = target + glm::vec3(0.3f, 20.0f, -0.2f);
        RaycastHit hit;
        ASSERT_TRUE(Cast(origin, target - origin, hit)) << c.x << "," << c.z;
        EXPECT_EQ(hit.collider, collider);
        ExpectVec(hit.point, target, 1e-4f);
        EXPECT_NEAR(hit.distance, glm::length(target - origin), 1e-4f);
        if (c.x != 4.0f) {
            EXPECT_EQ(hit.triangleIndex, c.triangle) << c.x << "," << c.z;
        }
        ExpectVec(hit.textureCoord, Uv0At(c.x, c.z), 1e-5f);
        ExpectVec(hit.textureCoord2, Uv1At(c.x, c.z), 1e-5f);
        const glm::vec3& w = hit.barycentricCoordinate;
        EXPECT_NEAR(w.x + w.y + w.z, 1.0f, 1e-6f);
        // The normal is the grid's up, turned with the object (and facing the ray).
        ExpectVec(hit.normal, glm::normalize(glm::transpose(glm::inverse(glm::mat3(collider->transform().localToWorldMatrix()))) *
                                             glm::vec3(0, 1, 0)),
                  1e-4f);
    }
}

// Painting tells front from back faces by casting again with back faces off, up to just past
// the first hit: the same point again means a front face.
TEST_F(MeshColliders, ASecondCastWithoutBackFacesTellsTheFace) {
    MeshOf(CubeMesh(1), {0, 0, 0});
    auto isFront = [&](const glm::vec3& origin, const glm::vec3& direction) {
        physics().set_queriesHitBackfaces(true);
        RaycastHit first;
        EXPECT_TRUE(Cast(origin, direction, first));
        physics().set_queriesHitBackfaces(false);
        RaycastHit second;
        const bool again = Cast(origin, direction, second, first.distance + 1);
        return again && glm::length(second.point - first.point) < 0.00001f;
    };
    EXPECT_TRUE(isFront({0.3f, 0.2f, 5}, {0, 0, -1}));
    EXPECT_TRUE(isFront({4, 3, 2}, glm::vec3(0.1f, 0.2f, 0.3f) - glm::vec3(4, 3, 2)));
    EXPECT_FALSE(isFront({0.3f, 0.2f, 0}, {0, 0, -1}));  // from inside the paper shell
    EXPECT_FALSE(isFront({0, 0, 0}, {1, 1, 1}));          // through a corner, from inside
}

TEST_F(MeshColliders, TrianglesAreCountedOverEveryRunAndChannelsMayBeMissing) {
    auto mesh = std::make_shared<Mesh>("two runs");
    // Run 0 is a quad at z = 0, run 1 (lines, not counted) and run 2 a quad at z = 5.
    mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, -1, 5}, {1, -1, 5}, {1, 1, 5}, {-1, 1, 5}});
    mesh->SetUVs(1, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetSubMeshCount(3);
    const uint32_t first[] = {0, 1, 2, 0, 2, 3};
    const uint32_t lines[] = {0, 4};
    const uint32_t second[] = {4, 5, 6, 4, 6, 7};
    mesh->SetTriangles(first, 0);
    mesh->SetIndices(lines, engine::MeshTopology::Lines, 1);
    mesh->SetTriangles(second, 2);
    auto* collider = MeshOf(mesh, {0, 0, 0});
    physics().set_queriesHitBackfaces(true);
    RaycastHit hit;
    ASSERT_TRUE(Cast({-0.5f, 0.5f, 10}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.triangleIndex, 3);  // the second triangle of run 2
    ExpectVec(hit.textureCoord, {0, 0}, 0);  // no channel 0
    ExpectVec(hit.textureCoord2, {0.25f, 0.75f}, 1e-6f);
    ASSERT_TRUE(Cast({-0.5f, 0.5f, -10}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.triangleIndex, 1);
    EXPECT_EQ(collider->collisionMesh()->triangleCount(), 4);
}

TEST_F(MeshColliders, TakesTheFilterMeshUnlessGivenOne) {
    auto* go = Object({0, 0, 0});
    go->SetActive(false);
    go->AddComponent<engine::MeshFilter>()->set_sharedMesh(QuadMesh());
    auto* taking = go->AddComponent<MeshCollider>();
    go->SetActive(true);
    EXPECT_EQ(taking->sharedMesh(), go->GetComponent<engine::MeshFilter>()->sharedMesh());
    EXPECT_EQ(CastCollider({0, 0, 5}, {0, 0, -1}), taking);

    auto* other = Object({0, 0, 10});
    other->SetActive(false);
    other->AddComponent<engine::MeshFilter>()->set_sharedMesh(QuadMesh());
    auto* empty = other->AddComponent<MeshCollider>();
    empty->set_sharedMesh(nullptr);
    other->SetActive(true);
    EXPECT_EQ(empty->sharedMesh(), nullptr);
    EXPECT_EQ(CastCollider({0, 0, 15}, {0, 0, -1}), taking);

    // Colliders of one mesh share one collision copy.
    auto* twin = MeshOf(taking->sharedMesh(), {5, 0, 0});
    EXPECT_EQ(twin->collisionMesh(), taking->collisionMesh());
}

TEST_F(MeshColliders, AnEditedMeshIsSeenFromTheNextFrameAndAReplacedOneAtOnce) {
    auto mesh = QuadMesh();
    auto* collider = MeshOf(mesh, {0, 0, 0});
    ASSERT_EQ(CastCollider({0, 0, 5}, {0, 0, -1}), collider);

    auto moved = mesh->vertices();
    for (auto& v : moved) v.x += 10;
    mesh->SetVertices(moved);
    Frame();
    EXPECT_EQ(CastCollider({0, 0, 5}, {0, 0, -1}), nullptr);
    EXPECT_EQ(CastCollider({10, 0, 5}, {0, 0, -1}), collider);

    collider->set_sharedMesh(QuadMesh(0.5f));
    EXPECT_EQ(CastCollider({10, 0, 5}, {0, 0, -1}), nullptr);
    EXPECT_EQ(CastCollider({0.4f, 0, 5}, {0, 0, -1}), collider);
}

TEST_F(MeshColliders, ABrokenOrEmptyMeshGivesAnEmptyCollider) {
    auto broken = QuadMesh();
    auto v = broken->vertices();
    v[2].y = std::numeric_limits<float>::infinity();
    broken->SetVertices(v);
    auto* bad = MeshOf(broken, {0, 0, 0});
    auto* none = MeshOf(nullptr, {0, 0, 0});
    auto* released = MeshOf(QuadMesh(), {0, 0, 0});
    released->sharedMesh()->ReleaseCpuData();
    EXPECT_EQ(CastCollider({0, 0, 5}, {0, 0, -1}), nullptr);
    EXPECT_TRUE(log.Contains("not finite"));
    EXPECT_TRUE(physics().OverlapSphere({0, 0, 0}, 2).empty());
    for (MeshCollider* c : {bad, none, released}) {
        EXPECT_EQ(c->ClosestPoint({3, 3, 3}), glm::vec3(3, 3, 3));
        RaycastHit hit;
        EXPECT_FALSE(c->Raycast(Ray({0, 0, 5}, {0, 0, -1}), hit, 10));
    }
}

TEST_F(MeshColliders, AConvexMeshIsItsHull) {
    // A pyramid whose hull is the pyramid itself; the ray from inside the hull's box but
    // outside the pyramid sees its slanted side.
    auto mesh = std::make_shared<Mesh>("pyramid");
    mesh->SetVertices({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 2, 0}});
    const uint32_t tris[] = {0, 1, 2};  // the hull ignores which triangles there are
    mesh->SetTriangles(tris);
    auto* collider = MeshOf(mesh, {0, 0, 0});
    collider->set_convex(true);
    RaycastHit hit;
    ASSERT_TRUE(Cast({0, 1, 5}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.collider, collider);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    ExpectVec(hit.normal, glm::normalize(glm::vec3(0, 1, 2)), 1e-3f);
    EXPECT_EQ(hit.triangleIndex, -1);
    ExpectVec(collider->ClosestPoint({0, 0.5f, 0}), {0, 0.5f, 0}, 1e-5f);
    ExpectVec(collider->ClosestPoint({0, -3, 0}), {0, 0, 0}, 1e-3f);
    // Scaled with its object.
    collider->transform().set_localScale({1, 1, 2});
    ASSERT_TRUE(Cast({0, 1, 5}, {0, 0, -1}, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
}

}  // namespace
