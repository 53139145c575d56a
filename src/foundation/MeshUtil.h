#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine

namespace plyfold {

// Triangle arithmetic on meshes: areas, fan triangulation, and random points on a surface
// (power-up pickups are scattered over an area mesh this way).
class MeshUtil {
public:
    // A world point on the mesh surface, uniform by area: three draws of the engine's random
    // value in [0, 1] (see GetPointInMesh), the point then taken through the object's full
    // transform. When no triangle can be picked (no triangles, or an area that is not a
    // number) the error "triIndex should never be -1" is logged and the object's position is
    // returned.
    static glm::vec3 GetRandomPointInMesh(const engine::GameObject* go, const engine::Mesh* mesh);
    // The same for given draws: the triangle is the first whose running sum of areas (in single
    // precision) is at least total x u; r1 and r2 (both replaced by 1 - r when r1 + r2 >= 1)
    // place the point at a + (b - a) r1 + (c - a) r2 on it.
    static glm::vec3 GetPointInMesh(const engine::GameObject* go, const engine::Mesh* mesh, float u, float r1, float r2);

    // One area per whole triangle of the index list (a trailing partial triangle is ignored).
    // An index beyond `verts` throws engine::ArgumentOutOfRangeException.
    static std::vector<float> GetTriSizes(std::span<const uint32_t> tris, std::span<const glm::vec3> verts);
    // The fan triangulation of a polygon: (q0, q1, q2), (q0, q2, q3), ...; empty below 3 indexes.
    static std::vector<uint32_t> GetTriangleIndexes(std::span<const uint32_t> quadIndexes);
};

}  // namespace plyfold
