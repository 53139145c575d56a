/*
 * Builds small physics scenes for tests and casts rays into them. Each collider helper goes
 * through Object for a game object with a name, place and layer, then adds one collider and sets
 * its shape. QuadMesh and CubeMesh only make meshes; MeshOf puts one into the scene. Cast and
 * CastCollider query the same world that physics() takes from the running engine.
 */
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace physics_test {

// The tolerance holds for each axis on its own, not for the length of the difference, and 0
// demands equality.
inline void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The type of the first argument picks the overload, so callers can write the expected value as a
// bare braced list.
inline void ExpectVec(const glm::vec2& actual, const glm::vec2& expected, float tolerance, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// Two triangles spanning [-h, h] in x and y at z = 0, their fronts facing +z.
inline std::shared_ptr<engine::Mesh> QuadMesh(float h = 1.0f) {
    auto mesh = std::make_shared<engine::Mesh>("quad");
    mesh->SetVertices({{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}});
    mesh->SetUVs(0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Triangle 0 is the half where y < x and triangle 1 the half where y > x. Tests rely on this
    // order when they check triangleIndex.
    const uint32_t tris[] = {0, 1, 2, 0, 2, 3};
    mesh->SetTriangles(tris);
    return mesh;
}

// A closed cube of half size h around the origin, every face's front outwards.
inline std::shared_ptr<engine::Mesh> CubeMesh(float h = 1.0f) {
    auto mesh = std::make_shared<engine::Mesh>("cube");
    std::vector<glm::vec3> v;
    // Bits 0, 1 and 2 of the index pick the sign of x, y and z: vertex 5 (binary 101) is (h, -h,
    // h). The triangle table below depends on this numbering.
    for (int i = 0; i < 8; ++i) v.push_back({i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h});
    mesh->SetVertices(v);
    // Each face as two triangles wound counter-clockwise seen from outside.
    const uint32_t tris[] = {
        0, 2, 3, 0, 3, 1,  // -z
        4, 5, 7, 4, 7, 6,  // +z
        0, 4, 6, 0, 6, 2,  // -x
        1, 3, 7, 1, 7, 5,  // +x
        0, 1, 5, 0, 5, 4,  // -y
        2, 6, 7, 2, 7, 3,  // +y
    };
    mesh->SetTriangles(tris);
    return mesh;
}

class PhysicsTest : public testing_support::EngineTest {
public:  // the case tables build their scenes through these
    engine::PhysicsWorld& physics() { return engine().physics(); }

    engine::GameObject* Object(const glm::vec3& position, const std::string& name = "object", int layer = 0) {
        auto* go = engine::GameObject::Create(name);
        go->transform().set_position(position);
        go->set_layer(layer);
        return go;
    }
    engine::BoxCollider* Box(const glm::vec3& position, const glm::vec3& size = glm::vec3(1.0f), int layer = 0) {
        auto* box = Object(position, "box", layer)->AddComponent<engine::BoxCollider>();
        box->set_size(size);
        return box;
    }
    engine::SphereCollider* Sphere(const glm::vec3& position, float radius = 0.5f, int layer = 0) {
        auto* sphere = Object(position, "sphere", layer)->AddComponent<engine::SphereCollider>();
        sphere->set_radius(radius);
        return sphere;
    }
    // The height includes the round ends: radius 0.5 and height 3 reach 1.5 either way from the
    // centre. Direction 1 is the y axis.
    engine::CapsuleCollider* Capsule(const glm::vec3& position, float radius, float height, int direction = 1) {
        auto* capsule = Object(position, "capsule")->AddComponent<engine::CapsuleCollider>();
        capsule->set_radius(radius);
        capsule->set_height(height);
        capsule->set_direction(direction);
        return capsule;
    }
    // The mesh may be null, which gives a collider without a shape. One mesh may also be passed to
    // several colliders.
    engine::MeshCollider* MeshOf(std::shared_ptr<engine::Mesh> mesh, const glm::vec3& position, int layer = 0) {
        auto* collider = Object(position, "mesh", layer)->AddComponent<engine::MeshCollider>();
        collider->set_sharedMesh(std::move(mesh));
        return collider;
    }
    // The direction need not be of unit length; hit.distance is still in world units.
    bool Cast(const glm::vec3& origin, const glm::vec3& direction, engine::RaycastHit& hit,
              float maxDistance = engine::PhysicsWorld::kInfinity, int mask = engine::PhysicsWorld::kDefaultRaycastLayers) {
        return physics().Raycast(engine::Ray(origin, direction), hit, maxDistance, mask);
    }
    // Gives nullptr on a miss, so a test can expect either a certain collider or nothing in one
    // comparison.
    engine::Collider* CastCollider(const glm::vec3& origin, const glm::vec3& direction) {
        engine::RaycastHit hit;
        return Cast(origin, direction, hit) ? hit.collider : nullptr;
    }
};

}  // namespace physics_test
