/*
 * Collects triangles into three lists: positions, three indices per triangle and one area type per
 * triangle. The Add methods append and offset their indices by the vertex count at entry, so
 * shapes can be mixed in any order. Winding matters throughout: upward faces must run
 * counter-clockwise seen from above to count as walkable. Assign replaces the lists unchecked, and
 * Validate tests them on demand.
 */
#include "engine/nav/NavMeshSource.h"

#include "engine/nav/NavWalkable.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

void NavMeshSource::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, uint8_t area) {
    auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
    triangles_.insert(triangles_.end(), {base, base + 1, base + 2});
    // Larger values are cut to 63, so Validate's area check holds for what is added here.
    areas_.push_back(std::min(area, kMaxArea));
}

void NavMeshSource::AddMesh(const Mesh& mesh, const glm::mat4& localToWorld, uint8_t area) {
    const auto& local = mesh.vertices();
    std::vector<uint32_t> tris = mesh.triangles();
    auto base = static_cast<uint32_t>(vertices_.size());
    for (const auto& v : local) vertices_.push_back(glm::vec3(localToWorld * glm::vec4(v, 1.0f)));
    // A mirrored placement turns every triangle over; flip them back so walkable faces face up.
    bool mirrored = glm::determinant(glm::mat3(localToWorld)) < 0.0f;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        // Indices are checked against this mesh's own vertices, before base is added; otherwise a
        // bad one could silently point at a vertex of another shape. The whole triangle is
        // dropped, along with its area entry, so the lists stay in step.
        if (tris[i] >= local.size() || tris[i + 1] >= local.size() || tris[i + 2] >= local.size()) continue;
        if (mirrored)
            triangles_.insert(triangles_.end(), {base + tris[i], base + tris[i + 2], base + tris[i + 1]});
        else
            triangles_.insert(triangles_.end(), {base + tris[i], base + tris[i + 1], base + tris[i + 2]});
        areas_.push_back(std::min(area, kMaxArea));
    }
}

void NavMeshSource::AddBox(const glm::vec3& center, const glm::vec3& size, uint8_t area, bool withSides) {
    glm::vec3 h = size * 0.5f;
    // Bits 0, 1 and 2 of i choose the +x, +y and +z side: corner 6 (binary 110) is at -x, +y, +z.
    auto corner = [&](int i) {
        return center + glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    };
    // Counter-clockwise seen from outside; Recast's walkable faces are those whose front faces up.
    const int faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    // The top is listed first, so one round gives just the walkable face.
    for (int f = 0; f < (withSides ? 6 : 1); ++f) {
        const auto& q = faces[f];
        AddTriangle(corner(q[0]), corner(q[1]), corner(q[2]), area);
        AddTriangle(corner(q[0]), corner(q[2]), corner(q[3]), area);
    }
}

void NavMeshSource::AddPlane(const glm::vec2& min, const glm::vec2& max, float y, uint8_t area) {
    // The order a, d, c runs along +z and then +x, which makes the normal point up.
    glm::vec3 a(min.x, y, min.y), b(max.x, y, min.y), c(max.x, y, max.y), d(min.x, y, max.y);
    AddTriangle(a, d, c, area);
    AddTriangle(a, c, b, area);
}

NavMeshSource NavMeshSource::CollectFromScene(const Scene* scene) {
    NavMeshSource source;
    for (NavWalkable* walkable : World::Current().FindObjectsOfType<NavWalkable>()) {
        if (scene && walkable->gameObject()->scene() != scene) continue;
        auto* filter = walkable->GetComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh()) continue;
        // Clamped as an int before narrowing: 300 becomes 63, where a bare cast to uint8_t would
        // give 44.
        int area = std::clamp(walkable->area(), 0, static_cast<int>(kMaxArea));
        source.AddMesh(*filter->sharedMesh(), walkable->transform().localToWorldMatrix(), static_cast<uint8_t>(area));
    }
    return source;
}

void NavMeshSource::Assign(std::vector<glm::vec3> vertices, std::vector<uint32_t> triangles, std::vector<uint8_t> areas) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    areas_ = std::move(areas);
}

std::string NavMeshSource::Validate() const {
    if (triangles_.size() != areas_.size() * 3) return "triangle and area counts differ";
    for (const auto& v : vertices_)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z) || std::fabs(v.x) > 1e6f ||
            std::fabs(v.y) > 1e6f || std::fabs(v.z) > 1e6f)
            return "vertex position out of range";
    for (uint32_t i : triangles_)
        if (i >= vertices_.size()) return "triangle index out of range";
    for (uint8_t a : areas_)
        if (a > kMaxArea) return "area type out of range";
    return {};
}

}  // namespace engine
