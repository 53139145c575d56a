/*
 * Builds and keeps per-mesh triangle data: transformed positions, face normals and the triangle
 * across each edge. The public queries go through Get, which does the costly work on a mesh's
 * first request and afterwards returns the stored entry. The matrix is applied only while an entry
 * is being built, so it has no effect on later calls for that mesh. References from Get stay valid
 * until Clear, because the data sits behind a unique_ptr.
 */
#include "painting/daubwork/DaubMeshCache.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace plyfold {
namespace {

// By mesh identity: a mesh's data never refreshes.
std::map<const engine::Mesh*, std::unique_ptr<DaubMeshCache::Data>>* Cache() {
    static std::map<const engine::Mesh*, std::unique_ptr<DaubMeshCache::Data>> cache;
    return &cache;
}
}  // namespace

void DaubMeshCache::Clear() { Cache()->clear(); }

const DaubMeshCache::Data& DaubMeshCache::Get(const engine::Mesh& mesh, const glm::mat4& matrix) {
    auto& cache = *Cache();
    auto it = cache.find(&mesh);
    if (it != cache.end()) return *it->second;
    auto data = std::make_unique<Data>();
    const auto& vertices = mesh.vertices();
    data->positions.reserve(vertices.size());
    for (const auto& v : vertices) data->positions.push_back(glm::vec3(matrix * glm::vec4(v, 1.0f)));
    data->indices = mesh.triangles();
    // Whole triangles only: 7 indices make 2 triangles, and the last index is left over.
    data->triangleCount = static_cast<int>(data->indices.size() / 3);
    // Vertices with equal positions count as one, so seams between UV islands still join.
    std::map<std::tuple<float, float, float>, uint32_t> welded;
    std::vector<uint32_t> canonical(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        auto key = std::make_tuple(vertices[i].x, vertices[i].y, vertices[i].z);
        // emplace keeps the first entry for a position. If vertices 0 and 7 coincide, canonical[7]
        // is 0. The match is exact, with no tolerance.
        canonical[i] = welded.emplace(key, static_cast<uint32_t>(i)).first->second;
    }
    std::map<std::pair<uint32_t, uint32_t>, std::pair<int, int>> edges;
    auto edgeKey = [&](uint32_t a, uint32_t b) {
        a = canonical[a];
        b = canonical[b];
        // Smaller index first, so 5 to 2 and 2 to 5 are the same edge; two triangles often run
        // along their shared edge in opposite directions.
        return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    };
    for (int t = 0; t < data->triangleCount; ++t) {
        for (int e = 0; e < 3; ++e) {
            uint32_t a = data->indices[static_cast<size_t>(t * 3 + e)];
            uint32_t b = data->indices[static_cast<size_t>(t * 3 + (e + 1) % 3)];
            // edgeKey looks up canonical without a check, so indices beyond the vertices must be
            // stopped here.
            if (a >= canonical.size() || b >= canonical.size()) continue;
            auto [slot, added] = edges.emplace(edgeKey(a, b), std::make_pair(t, -1));
            // An edge stores two triangles at most, and never one triangle twice, which a
            // collapsed triangle could otherwise cause. If 3, 8 and 11 share an edge, the slot
            // holds 3 and 8.
            if (!added && slot->second.second < 0 && slot->second.first != t) slot->second.second = t;
        }
    }
    // Slot t * 3 + e is the neighbour across the edge from corner e to the next corner, with -1
    // for none. A triangle with a bad index keeps these defaults and a zero normal.
    data->neighbours.assign(static_cast<size_t>(data->triangleCount) * 3, -1);
    data->normals.assign(static_cast<size_t>(data->triangleCount), glm::vec3(0.0f));
    // A second pass, because a neighbour is known only once the edges of all triangles have been
    // entered.
    for (int t = 0; t < data->triangleCount; ++t) {
        uint32_t idx[3];
        for (int e = 0; e < 3; ++e) idx[e] = data->indices[static_cast<size_t>(t * 3 + e)];
        bool valid = idx[0] < canonical.size() && idx[1] < canonical.size() && idx[2] < canonical.size();
        if (!valid) continue;
        for (int e = 0; e < 3; ++e) {
            auto found = edges.find(edgeKey(idx[e], idx[(e + 1) % 3]));
            if (found == edges.end()) continue;
            // Takes whichever of the pair isn't t. On an open edge the second entry is still -1,
            // which becomes the answer.
            int other = found->second.first == t ? found->second.second : found->second.first;
            data->neighbours[static_cast<size_t>(t * 3 + e)] = other;
        }
        glm::vec3 a = data->positions[idx[0]], b = data->positions[idx[1]], c = data->positions[idx[2]];
        glm::vec3 n = glm::cross(b - a, c - a);
        float len = glm::length(n);
        // A triangle without area has no direction, so it gets a zero normal in place of a
        // division by zero.
        data->normals[static_cast<size_t>(t)] = len > 0.0f ? n / len : glm::vec3(0.0f);
    }
    // Taken before the move. Moving the unique_ptr changes the owner, not the address of the data.
    const Data& ref = *data;
    cache.emplace(&mesh, std::move(data));
    return ref;
}

// Gives the corners of the triangle that was hit. On false, a, b and c are left as they were.
bool DaubMeshCache::GetTrianglePositions(const engine::RaycastHit& hit, glm::vec3& a, glm::vec3& b, glm::vec3& c) {
    auto* collider = dynamic_cast<engine::MeshCollider*>(hit.collider);
    // dynamic_cast turns a null collider into null, so a hit without a collider fails here as
    // well.
    if (!collider || collider->convex() || !collider->sharedMesh() || hit.triangleIndex < 0) return false;
    const engine::Mesh& mesh = *collider->sharedMesh();
    const Data& d = Get(mesh, collider->transform().localToWorldMatrix());
    if (hit.triangleIndex >= d.triangleCount) return false;
    size_t t = static_cast<size_t>(hit.triangleIndex) * 3;
    // Get copies the mesh's indices unchecked, so each one is tested before it is used.
    if (d.indices[t] >= d.positions.size() || d.indices[t + 1] >= d.positions.size() ||
        d.indices[t + 2] >= d.positions.size())
        return false;
    a = d.positions[d.indices[t]];
    b = d.positions[d.indices[t + 1]];
    c = d.positions[d.indices[t + 2]];
    return true;
}

std::array<int, 3> DaubMeshCache::GetTriangleNeighbours(const engine::Mesh& mesh, const glm::mat4& matrix,
                                                        int triangle) {
    const Data& d = Get(mesh, matrix);
    if (triangle < 0 || triangle >= d.triangleCount) return {-1, -1, -1};
    // Three slots per triangle: triangle 4 reads slots 12, 13 and 14.
    size_t t = static_cast<size_t>(triangle) * 3;
    return {d.neighbours[t], d.neighbours[t + 1], d.neighbours[t + 2]};
}

glm::vec3 DaubMeshCache::GetNormal(const engine::Mesh& mesh, const glm::mat4& matrix, int triangle) {
    const Data& d = Get(mesh, matrix);
    // A zero vector stands for a triangle out of range as well as one without area, so callers
    // should test for it before using it as a direction.
    if (triangle < 0 || triangle >= d.triangleCount) return glm::vec3(0.0f);
    return d.normals[static_cast<size_t>(triangle)];
}

int DaubMeshCache::TriangleCount(const engine::Mesh& mesh, const glm::mat4& matrix) {
    // Even this count builds the full entry if the mesh is new, with the matrix given here.
    return Get(mesh, matrix).triangleCount;
}

}  // namespace plyfold
