/*
 * Picks points on a mesh surface and does the triangle arithmetic behind that. The random entry
 * draws three numbers and hands them to a deterministic one, which selects a triangle by running
 * sum of areas and places the point inside it. The area step also checks the vertex indexes, so
 * the placing step can use them directly.
 */
#include "foundation/MeshUtil.h"

#include "engine/core/EngineRandom.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"

#include <glm/glm.hpp>

#include <string>

namespace plyfold {

glm::vec3 MeshUtil::GetRandomPointInMesh(const engine::GameObject* go, const engine::Mesh* mesh) {
    // Separate statements fix the order of the draws; as call arguments their evaluation order
    // would be unspecified.
    const float u = engine::EngineRandom::Value();
    const float r1 = engine::EngineRandom::Value();
    const float r2 = engine::EngineRandom::Value();
    return GetPointInMesh(go, mesh, u, r1, r2);
}

glm::vec3 MeshUtil::GetPointInMesh(const engine::GameObject* go, const engine::Mesh* mesh, float u, float r1, float r2) {
    if (!go) throw engine::ArgumentException("A point on a mesh needs the object that places it.");
    const std::vector<uint32_t> tris = mesh ? mesh->triangles() : std::vector<uint32_t>{};
    const std::vector<float> sizes = mesh ? GetTriSizes(tris, mesh->vertices()) : std::vector<float>{};
    std::vector<float> sums(sizes.size());
    float running = 0;
    for (size_t i = 0; i < sizes.size(); ++i) sums[i] = running += sizes[i];
    const float pick = sums.empty() ? 0.0f : sums.back() * u;
    int triIndex = -1;
    // Areas 1 and 3 give sums 1 and 4: u = 0.5 makes pick 2 and selects the second triangle, u =
    // 0.25 makes pick 1 and selects the first. A NaN total fails each comparison and leaves -1, as
    // does a null mesh, which has no sums.
    for (size_t i = 0; i < sums.size(); ++i)
        if (sums[i] >= pick) {
            triIndex = static_cast<int>(i);
            break;
        }
    if (triIndex < 0) {
        engine::Log::Error("triIndex should never be -1");
        return go->transform().position();
    }
    // Draws past the diagonal of the parallelogram are mirrored back into the triangle: (0.75,
    // 0.5) becomes (0.25, 0.5).
    if (r1 + r2 >= 1) {
        r1 = 1 - r1;
        r2 = 1 - r2;
    }
    const auto& v = mesh->vertices();
    const size_t t = static_cast<size_t>(triIndex) * 3;
    const glm::vec3 a = v[tris[t]], b = v[tris[t + 1]], c = v[tris[t + 2]];
    return go->transform().TransformPoint(a + (b - a) * r1 + (c - a) * r2);
}

std::vector<float> MeshUtil::GetTriSizes(std::span<const uint32_t> tris, std::span<const glm::vec3> verts) {
    std::vector<float> sizes;
    sizes.reserve(tris.size() / 3);
    // Written as t + 2 < size because size - 2 would wrap around for a list shorter than two.
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        for (size_t k = 0; k < 3; ++k)
            if (tris[t + k] >= verts.size())
                throw engine::ArgumentOutOfRangeException("Triangle index " + std::to_string(tris[t + k]) +
                                                          " is beyond the " + std::to_string(verts.size()) +
                                                          " vertices.");
        const glm::vec3 a = verts[tris[t]], b = verts[tris[t + 1]], c = verts[tris[t + 2]];
        sizes.push_back(0.5f * glm::length(glm::cross(b - a, c - a)));
    }
    return sizes;
}

std::vector<uint32_t> MeshUtil::GetTriangleIndexes(std::span<const uint32_t> quadIndexes) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i + 2 < quadIndexes.size(); ++i)
        out.insert(out.end(), {quadIndexes[0], quadIndexes[i + 1], quadIndexes[i + 2]});
    return out;
}

}  // namespace plyfold
