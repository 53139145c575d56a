/*
 * Picks a random surface point in three steps: it measures the triangles, draws one in proportion
 * to its area from a running sum, and places the point inside it with two random weights. The
 * overloads end in the one that takes plain arrays; the mesh filter version then moves the result
 * to world space. Bad input is logged and gives a zeroed or partly filled point rather than an
 * exception.
 */
#include "modes/RandomPointOnMesh.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/RandomUtil.h"

#include <glm/geometric.hpp>

namespace plyfold {

namespace {

void LogIndexError(int triIndex, size_t triangleCount, size_t vertexCount) {
    engine::Log::Error(engine::Format(
        "RandomPointOnMesh GetRandomLocalPointOnMesh IndexOutOfRangeException triIndex: {0} tri count: {1} vertices count:{2}",
        triIndex, static_cast<int>(triangleCount), static_cast<int>(vertexCount)));
}

// An empty predicate accepts every triangle; calling an empty std::function would throw.
bool Accepts(const RandomPointOnMesh::TrianglePredicate& predicate, int k) { return !predicate || predicate(k); }

}  // namespace

std::vector<float> RandomPointOnMesh::GetTriSizes(const std::vector<uint32_t>& triangles, const std::vector<glm::vec3>& vertices,
                                                  const TrianglePredicate& predicate) {
    std::vector<float> sizes;
    if (triangles.size() < 3) return sizes;
    // Integer division drops one or two trailing indices that form no full triangle.
    const size_t count = triangles.size() / 3;
    // Refused triangles keep a zero entry, so position k in the result stays triangle k of the
    // index list.
    sizes.resize(count, 0.0f);
    for (size_t k = 0; k < count; ++k) {
        if (!Accepts(predicate, static_cast<int>(k))) continue;
        const uint32_t ia = triangles[3 * k], ib = triangles[3 * k + 1], ic = triangles[3 * k + 2];
        // A broken index is left for the point step to report; its triangle just gets no area.
        if (ia >= vertices.size() || ib >= vertices.size() || ic >= vertices.size()) continue;
        const glm::vec3 a = vertices[ia];
        // The cross product's length is the area of a parallelogram, hence the half: perpendicular
        // edges of 3 and 4 give 12, so an area of 6.
        sizes[k] = 0.5f * glm::length(glm::cross(vertices[ib] - a, vertices[ic] - a));
    }
    return sizes;
}

RandomPointOnMesh::MeshPointData RandomPointOnMesh::GetRandomLocalPointOnMesh(const std::vector<uint32_t>& triangles,
                                                                              const std::vector<glm::vec3>& vertices,
                                                                              const std::vector<glm::vec3>& normals,
                                                                              const TrianglePredicate& predicate) {
    const std::vector<float> sizes = GetTriSizes(triangles, vertices, predicate);
    std::vector<float> cumulative(sizes.size());
    float total = 0.0f;
    for (size_t i = 0; i < sizes.size(); ++i) {
        total += sizes[i];
        cumulative[i] = total;
    }
    const float r = RandomUtil::GetRandomFloat(0.0f, 1.0f);
    int triIndex = -1;
    for (size_t i = 0; i < cumulative.size(); ++i) {
        // Areas 1, 3 and 0 give sums 1, 4 and 4. With r = 0.5 the search looks for 2 and stops at
        // triangle 1.
        if (cumulative[i] >= total * r) {
            triIndex = static_cast<int>(i);
            break;
        }
    }
    MeshPointData point;
    // Fewer than three indices give no areas, so the search finds nothing and ends here.
    if (triIndex < 0) {
        engine::Log::Error("triIndex should never be -1");
        LogIndexError(-1, triangles.size(), vertices.size());
        return point;
    }

    float a = RandomUtil::GetRandomFloat(0.0f, 1.0f);
    float b = RandomUtil::GetRandomFloat(0.0f, 1.0f);
    // Folding the far half of the square back keeps the point inside the triangle.
    if (a + b >= 1.0f) {
        // For example, 0.75 and 0.5 become 0.25 and 0.5, whose sum of 0.75 is within the triangle.
        a = 1.0f - a;
        b = 1.0f - b;
    }
    const size_t base = static_cast<size_t>(triIndex) * 3;
    const uint32_t ia = triangles[base], ib = triangles[base + 1], ic = triangles[base + 2];
    if (ia >= vertices.size() || ib >= vertices.size() || ic >= vertices.size()) {
        LogIndexError(triIndex, triangles.size(), vertices.size());
        return point;
    }
    const glm::vec3 va = vertices[ia];
    point.pos = va + (vertices[ib] - va) * a + (vertices[ic] - va) * b;
    // With too few normals the position is still returned and the normal stays zero.
    if (ia >= normals.size() || ib >= normals.size() || ic >= normals.size()) {
        LogIndexError(triIndex, triangles.size(), vertices.size());
        return point;
    }
    const glm::vec3 na = normals[ia];
    point.normal = na + (normals[ib] - na) * a + (normals[ic] - na) * b;
    return point;
}

RandomPointOnMesh::MeshPointData RandomPointOnMesh::GetRandomLocalPointOnMesh(const engine::Mesh& mesh, const TrianglePredicate& predicate) {
    return GetRandomLocalPointOnMesh(mesh.triangles(), mesh.vertices(), mesh.normals(), predicate);
}

RandomPointOnMesh::MeshPointData RandomPointOnMesh::GetRandomPointOnMesh(const engine::MeshFilter& meshFilter,
                                                                         const TrianglePredicate& predicate) {
    MeshPointData point;
    // Without a mesh the zeros are returned untransformed, so the position is the world origin and
    // not the object's.
    if (!meshFilter.sharedMesh()) return point;
    point = GetRandomLocalPointOnMesh(*meshFilter.sharedMesh(), predicate);
    const auto& t = meshFilter.gameObject()->transform();
    point.pos = t.TransformPoint(point.pos);
    // The normal goes through a separate call because a direction must not pick up the object's
    // translation.
    point.normal = t.TransformDirection(point.normal);
    return point;
}

}  // namespace plyfold
