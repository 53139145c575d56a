#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Mesh;
class Scene;

// The walkable geometry a navigation mesh is built from, in world space: triangles with an area
// type each (0 never walkable, 1 to 63 walkable area types). Content marks ground meshes with a
// NavWalkable component; CollectFromScene gathers those.
class NavMeshSource {
public:
    static constexpr uint8_t kDefaultArea = 1;
    static constexpr uint8_t kMaxArea = 63;

    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, uint8_t area = kDefaultArea);
    // Every triangle of the mesh's triangle runs, placed by `localToWorld`.
    void AddMesh(const Mesh& mesh, const glm::mat4& localToWorld, uint8_t area = kDefaultArea);
    // The top face of a box (walkable), and its sides when `withSides` (walls that block).
    void AddBox(const glm::vec3& center, const glm::vec3& size, uint8_t area = kDefaultArea, bool withSides = true);
    // A flat rectangle at height y spanning [min, max] in x and z.
    void AddPlane(const glm::vec2& min, const glm::vec2& max, float y, uint8_t area = kDefaultArea);

    // The meshes of every active NavWalkable component (with a MeshFilter beside it) in loaded
    // scenes, or only in `scene` when given.
    static NavMeshSource CollectFromScene(const Scene* scene = nullptr);

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& triangles() const { return triangles_; }
    const std::vector<uint8_t>& areas() const { return areas_; }
    size_t triangleCount() const { return areas_.size(); }
    bool empty() const { return areas_.empty(); }

    // Replaces the whole geometry (the file reader's way in); the caller has checked it.
    void Assign(std::vector<glm::vec3> vertices, std::vector<uint32_t> triangles, std::vector<uint8_t> areas);
    // Empty when every index is in range, every position finite and every area valid.
    std::string Validate() const;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<uint32_t> triangles_;
    std::vector<uint8_t> areas_;
};

}  // namespace engine
