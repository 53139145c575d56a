#include "modelgen/PaperMesh.h"

#include <algorithm>
#include <cmath>

namespace plyfold::modelgen {

PaperMesh::Skinning PaperMesh::Rigid(uint16_t joint) {
    return [joint](const glm::vec3&) {
        Influence i;
        i.joints[0] = joint;
        return i;
    };
}

void PaperMesh::AddFace(std::vector<glm::vec3> corners, const glm::vec3& inside) {
    if (corners.size() < 3) return;
    // Newell's normal, robust for any planar polygon.
    glm::vec3 n(0.0f), centre(0.0f);
    for (size_t i = 0; i < corners.size(); ++i) {
        const glm::vec3& a = corners[i];
        const glm::vec3& b = corners[(i + 1) % corners.size()];
        n += glm::vec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
        centre += a;
    }
    centre /= static_cast<float>(corners.size());
    if (glm::length(n) < 1e-12f) return;
    n = glm::normalize(n);
    if (glm::dot(n, centre - inside) < 0) {
        std::reverse(corners.begin(), corners.end());
        n = -n;
    }
    // A tint of 0.93 to 1.0 from the face's number: the same model comes out every time.
    uint32_t h = (faces_++ + 1) * 2654435761u;
    float tint = 0.93f + 0.07f * static_cast<float>(h >> 24) / 255.0f;
    // Texture coordinates projected on the face's own plane.
    glm::vec3 u = std::abs(n.y) < 0.9f ? glm::normalize(glm::cross(glm::vec3(0, 1, 0), n)) : glm::vec3(1, 0, 0);
    glm::vec3 v = glm::cross(n, u);
    auto base = static_cast<uint32_t>(positions_.size());
    for (const auto& p : corners) {
        positions_.push_back(p);
        normals_.push_back(n);
        colors_.emplace_back(tint, tint, tint, 1.0f);
        uvs_.emplace_back(glm::dot(p, u) + 0.5f, glm::dot(p, v) + 0.5f);
        Influence inf = skinning_(p);
        joints_.push_back(inf.joints);
        weights_.push_back(inf.weights);
    }
    for (uint32_t k = 1; k + 1 < corners.size(); ++k) indices_.insert(indices_.end(), {base, base + k, base + k + 1});
}

void PaperMesh::AddLoft(const std::vector<glm::vec3>& bottom, const std::vector<glm::vec3>& top) {
    size_t n = bottom.size();
    glm::vec3 inside(0.0f);
    for (size_t i = 0; i < n; ++i) inside += bottom[i] + top[i];
    inside /= static_cast<float>(2 * n);
    AddFace(bottom, inside);
    AddFace(top, inside);
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        AddFace({bottom[i], bottom[j], top[j], top[i]}, inside);
    }
}

void PaperMesh::AddPyramid(const std::vector<glm::vec3>& base, const glm::vec3& apex) {
    glm::vec3 inside = apex;
    for (const auto& p : base) inside += p;
    inside /= static_cast<float>(base.size() + 1);
    AddFace(base, inside);
    for (size_t i = 0; i < base.size(); ++i) AddFace({base[i], base[(i + 1) % base.size()], apex}, inside);
}

void PaperMesh::AddSheet(const std::vector<glm::vec3>& outline, const glm::vec3& normal, float thickness) {
    glm::vec3 offset = glm::normalize(normal) * (thickness * 0.5f);
    std::vector<glm::vec3> back, front;
    for (const auto& p : outline) {
        back.push_back(p - offset);
        front.push_back(p + offset);
    }
    AddLoft(back, front);
}

GltfBuilder::Primitive PaperMesh::ToPrimitive(int material, bool skinned) const {
    GltfBuilder::Primitive p;
    p.positions = positions_;
    p.normals = normals_;
    p.colors = colors_;
    p.uv0 = uvs_;
    p.indices = indices_;
    p.material = material;
    if (skinned) {
        p.joints = joints_;
        p.weights = weights_;
    }
    return p;
}

}  // namespace plyfold::modelgen
