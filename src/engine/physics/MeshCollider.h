#pragma once

#include "engine/physics/Collider.h"

#include <memory>

namespace engine {

class CollisionMesh;
class Mesh;

// A collider made of a mesh's triangles (every triangle run), or, when `convex`, of the convex
// hull of its vertices. Without a mesh of its own it takes the shared mesh of the object's
// MeshFilter when it is first enabled. Hits on the triangles of a non-convex mesh report the
// triangle and the texture coordinates at the hit; a non-convex mesh has no inside, so rays hit
// it from within too, and back faces only while the world's back-face switch is on.
class MeshCollider final : public Collider {
public:
    ~MeshCollider() override;

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void set_sharedMesh(std::shared_ptr<Mesh> mesh);
    bool convex() const { return convex_; }
    void set_convex(bool value);

    // The collision copy of the mesh, made when first needed and again after the mesh changed;
    // nullptr without a mesh.
    const CollisionMesh* collisionMesh() const;

protected:
    void OnEnabled() override;
    std::unique_ptr<btCollisionShape> CreateShape(const ColliderPose& pose) override;
    bool RaycastShape(const ColliderPose& pose, const Ray& ray, float maxDistance, bool hitBackfaces,
                      RaycastHit& hit) const override;
    glm::vec3 ClosestPointShape(const ColliderPose& pose, const glm::vec3& position) const override;
    Bounds BoundsShape(const ColliderPose& pose) const override;
    bool ShapeOutdated() const override;
    void CompleteTriangleHit(const ColliderPose& pose, int triangle, RaycastHit& hit) const override;

private:
    std::shared_ptr<Mesh> mesh_;
    bool meshChosen_ = false;  // given, or looked up on the MeshFilter once
    bool convex_ = false;
    mutable std::shared_ptr<const CollisionMesh> data_;
    mutable const Mesh* dataSource_ = nullptr;
};

}  // namespace engine
