#pragma once

#include "engine/render/Bounds.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace engine {

class Mesh;
struct ColliderPose;

// The collision copy of one mesh: its positions, triangles (every triangle run in order) and
// texture coordinates of channels 0 and 1, with Bullet's bounding volume tree over the
// triangles. Mesh colliders that share a mesh share one copy; a copy is made afresh when the
// mesh changes. Everything is in the mesh's own (local) space.
class CollisionMesh {
public:
    explicit CollisionMesh(const Mesh& mesh);
    ~CollisionMesh();
    CollisionMesh(const CollisionMesh&) = delete;
    CollisionMesh& operator=(const CollisionMesh&) = delete;

    uint64_t version() const { return version_; }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
    const std::vector<glm::vec3>& positions() const { return positions_; }
    const Bounds& bounds() const { return bounds_; }
    // nullptr for a mesh without (usable) triangles.
    btBvhTriangleMeshShape* tree() const { return tree_.get(); }

    struct Hit {
        int triangle = -1;
        float distance = 0.0f;
        glm::vec3 barycentric{0.0f};
    };
    // The nearest triangle along the local ray origin + t * direction, 0 <= t <= maxDistance.
    // `direction` is the world ray's unit direction taken to local space, so t is the world
    // distance. A triangle's front is the side cross(b - a, c - a) points to, mirrored when
    // `handedness` is -1; back faces count only with `hitBackfaces`.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float handedness,
                 bool hitBackfaces, Hit& hit) const;

    // The weights on the corners of `triangle` of its point nearest to the local point.
    glm::vec3 Barycentric(int triangle, const glm::vec3& point) const;
    // Channels 0 and 1 interpolated with those weights (zero for a channel the mesh lacks).
    void TextureCoords(int triangle, const glm::vec3& barycentric, glm::vec2& uv0, glm::vec2& uv1) const;
    // The unnormalised face normal cross(b - a, c - a) in local space.
    glm::vec3 FaceNormal(int triangle) const;
    // The world point of the surface nearest to a world point, under `pose`.
    glm::vec3 ClosestPoint(const ColliderPose& pose, const glm::vec3& point) const;

private:
    glm::vec3 Corner(int triangle, int corner) const {
        return positions_[static_cast<size_t>(indices_[static_cast<size_t>(triangle) * 3 + static_cast<size_t>(corner)])];
    }

    uint64_t version_ = 0;
    std::vector<glm::vec3> positions_;
    std::vector<int> indices_;
    std::vector<glm::vec2> uv0_;
    std::vector<glm::vec2> uv1_;
    Bounds bounds_ = Bounds::Empty();
    std::unique_ptr<btTriangleIndexVertexArray> arrays_;
    std::unique_ptr<btBvhTriangleMeshShape> tree_;
};

}  // namespace engine
