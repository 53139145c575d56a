/*
 * Builds flat-shaded paper shapes face by face and hands them over as glTF primitives. Lofts,
 * pyramids and sheets end in AddFace, which alone appends to the parallel vertex arrays, the
 * indices and the face starts. A shape gives a point inside itself, from which AddFace works out
 * which way a face looks. Skinning is asked for while a face is added, so it must be set before
 * the shape it belongs to. The export methods copy the arrays and leave the mesh as it was.
 */
#include "modelgen/PaperMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plyfold::modelgen {

// The other weights stay 0 by Influence's defaults, so a point follows this joint fully wherever
// it lies. The number is a place in the skin's joint list, not a node index.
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
    // Corners on one line leave no normal to divide by. Such a face is dropped before the counter
    // moves, so the tints of later faces stay the same.
    if (glm::length(n) < 1e-12f) return;
    n = glm::normalize(n);
    if (glm::dot(n, centre - inside) < 0) {
        // Reversing the corners along with the normal keeps the triangles counter-clockwise seen
        // from outside, the front side in glTF.
        std::reverse(corners.begin(), corners.end());
        n = -n;
    }
    // A tint of 0.93 to 1.0 from the face's number: the same model comes out every time.
    uint32_t h = (faces_++ + 1) * 2654435761u;
    // The top byte of h picks the tint: the first face has h = 2654435761, top byte 158, tint
    // about 0.973.
    float tint = 0.93f + 0.07f * static_cast<float>(h >> 24) / 255.0f;
    // Texture coordinates projected on the face's own plane.
    glm::vec3 u = std::abs(n.y) < 0.9f ? glm::normalize(glm::cross(glm::vec3(0, 1, 0), n)) : glm::vec3(1, 0, 0);
    glm::vec3 v = glm::cross(n, u);
    auto base = static_cast<uint32_t>(positions_.size());
    faceStarts_.push_back(base);
    for (const auto& p : corners) {
        positions_.push_back(p);
        normals_.push_back(n);
        colors_.emplace_back(tint, tint, tint, 1.0f);
        uvs_.emplace_back(glm::dot(p, u) + 0.5f, glm::dot(p, v) + 0.5f);
        Influence inf = skinning_(p);
        joints_.push_back(inf.joints);
        weights_.push_back(inf.weights);
    }
    // A fan from the first corner, so outlines should be convex: five corners give (0,1,2),
    // (0,2,3) and (0,3,4).
    for (uint32_t k = 1; k + 1 < corners.size(); ++k) indices_.insert(indices_.end(), {base, base + k, base + k + 1});
}

// Corner i of one ring is joined to corner i of the other, so both need the same start and
// direction. Two six-sided rings make 8 faces.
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

GltfBuilder::Primitive PaperMesh::ToPaintablePrimitive(int material, bool skinned) const {
    GltfBuilder::Primitive p = ToPrimitive(material, skinned);
    const size_t faces = faceStarts_.size();
    if (faces == 0) return p;
    // Each face's own rectangle in its plane's coordinates.
    std::vector<glm::vec2> low(faces), size(faces);
    float area = 0.0f;
    for (size_t f = 0; f < faces; ++f) {
        const size_t end = f + 1 < faces ? faceStarts_[f + 1] : uvs_.size();
        glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        for (size_t v = faceStarts_[f]; v < end; ++v) {
            lo = glm::min(lo, uvs_[v]);
            hi = glm::max(hi, uvs_[v]);
        }
        low[f] = lo;
        size[f] = hi - lo;
        area += size[f].x * size[f].y;
    }
    // Tallest first, in rows across the unit square; ties keep the order faces were added in.
    std::vector<size_t> order(faces);
    for (size_t f = 0; f < faces; ++f) order[f] = f;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return size[a].y > size[b].y; });
    // A gap of two texels of the smallest paint texture (256) around every face, so filtering
    // never reads a neighbour's paint.
    constexpr float kGap = 2.0f / 256.0f;
    std::vector<glm::vec2> place(faces);
    // The largest common scale at which the rows fit, from a first guess by area downwards.
    float scale = area > 0.0f ? std::sqrt(0.8f / area) : 1.0f;
    // The first guess lets the faces cover 80% of the square: area 3.2 starts at scale 0.5. A
    // failed try shrinks them by 4%, but the gaps keep their size: a cell stays at least 1/64 each
    // way, so 4096 faces is the ceiling.
    for (;; scale *= 0.96f) {
        float x = 0.0f, y = 0.0f, row = 0.0f;
        bool fits = true;
        for (size_t f : order) {
            const glm::vec2 cell = size[f] * scale + glm::vec2(2.0f * kGap);
            if (cell.x > 1.0f) {
                fits = false;
                break;
            }
            if (x + cell.x > 1.0f) {
                x = 0.0f;
                y += row;
                row = 0.0f;
            }
            place[f] = glm::vec2(x, y) + glm::vec2(kGap);
            x += cell.x;
            row = std::max(row, cell.y);
        }
        if (fits && y + row <= 1.0f) break;
    }
    for (size_t f = 0; f < faces; ++f) {
        const size_t end = f + 1 < faces ? faceStarts_[f + 1] : uvs_.size();
        for (size_t v = faceStarts_[f]; v < end; ++v) p.uv0[v] = place[f] + (uvs_[v] - low[f]) * scale;
    }
    return p;
}

}  // namespace plyfold::modelgen
