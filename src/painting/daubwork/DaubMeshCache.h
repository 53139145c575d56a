#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Mesh;
struct RaycastHit;
}  // namespace engine

namespace plyfold {

// Triangle questions about hit meshes, answered from data built once per mesh on its first query
// and kept for the whole run (positions are transformed by the matrix of that first query).
class DaubMeshCache {
public:
    // The three world corners of the struck triangle; false unless a non-convex mesh collider with
    // a mesh was hit.
    static bool GetTrianglePositions(const engine::RaycastHit& hit, glm::vec3& a, glm::vec3& b, glm::vec3& c);
    // The neighbour across each edge (a-b, b-c, c-a); -1 where an edge has none.
    static std::array<int, 3> GetTriangleNeighbours(const engine::Mesh& mesh, const glm::mat4& matrix, int triangle);
    static glm::vec3 GetNormal(const engine::Mesh& mesh, const glm::mat4& matrix, int triangle);
    static int TriangleCount(const engine::Mesh& mesh, const glm::mat4& matrix);
    // Forgets every mesh (tests).
    static void Clear();

    // What is kept per mesh.
    struct Data {
        std::vector<glm::vec3> positions;
        std::vector<uint32_t> indices;
        int triangleCount = 0;
        std::vector<int> neighbours;
        std::vector<glm::vec3> normals;
    };

private:
    static const Data& Get(const engine::Mesh& mesh, const glm::mat4& matrix);
};

}  // namespace plyfold
