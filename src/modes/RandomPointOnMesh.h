#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine

namespace plyfold {

// Area-weighted random points on a mesh's surface, where the dirt of the cleaning mode lands.
class RandomPointOnMesh {
public:
    struct MeshPointData {
        glm::vec3 pos{0.0f};
        // Interpolated from the vertex normals, not normalised.
        glm::vec3 normal{0.0f};
    };
    // Whether a triangle (by index) may receive a point.
    using TrianglePredicate = std::function<bool(int)>;

    // A point in world space, through the filter's local-to-world transform.
    static MeshPointData GetRandomPointOnMesh(const engine::MeshFilter& meshFilter, const TrianglePredicate& predicate);
    // A point in the mesh's own space.
    static MeshPointData GetRandomLocalPointOnMesh(const engine::Mesh& mesh, const TrianglePredicate& predicate);
    static MeshPointData GetRandomLocalPointOnMesh(const std::vector<uint32_t>& triangles, const std::vector<glm::vec3>& vertices,
                                                   const std::vector<glm::vec3>& normals, const TrianglePredicate& predicate);
    // The area of each triangle, 0 where the predicate refuses it; empty for fewer than 3 indices.
    static std::vector<float> GetTriSizes(const std::vector<uint32_t>& triangles, const std::vector<glm::vec3>& vertices,
                                          const TrianglePredicate& predicate);
};

}  // namespace plyfold
