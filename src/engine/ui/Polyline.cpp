/*
 * Builds a thick line as a strip of triangles: the points are filtered and scaled, each gets a
 * left and a right vertex pushed out along its join direction, and neighbouring pairs are bridged
 * by two triangles. The setters only store values and mark the vertices dirty.
 */
#include "engine/ui/Polyline.h"

#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

void Polyline::set_points(std::vector<glm::vec2> points) {
    points_ = std::move(points);
    SetVerticesDirty();
}
void Polyline::set_thickness(float t) {
    // NaN and infinity become 0, which draws nothing.
    thickness_ = std::isfinite(t) ? std::max(t, 0.0f) : 0.0f;
    SetVerticesDirty();
}
void Polyline::set_relativeSize(bool v) {
    relative_ = v;
    SetVerticesDirty();
}
void Polyline::set_loop(bool v) {
    loop_ = v;
    SetVerticesDirty();
}

void Polyline::OnPopulateMesh(UiMesh& mesh) {
    std::vector<glm::vec2> pts;
    pts.reserve(points_.size());
    Rect r = rectTransform() ? rectTransform()->rect() : Rect{};
    for (glm::vec2 p : points_) {
        // A dropped point leaves no gap; its neighbours are joined directly.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        glm::vec2 q = relative_ ? glm::vec2(r.x + p.x * r.width, r.y + p.y * r.height) : p;
        // Repeated points have no direction.
        if (!pts.empty() && glm::length(q - pts.back()) < 1e-4f) continue;
        pts.push_back(q);
    }
    if (pts.size() < 2 || thickness_ <= 0) return;
    // Two points cannot enclose anything, so they stay an open line even with loop set.
    bool closed = loop_ && pts.size() > 2;
    size_t n = pts.size();
    float half = thickness_ * 0.5f;
    uint32_t color = UiMesh::PackColor(color_);
    auto normal = [](glm::vec2 a, glm::vec2 b) {
        glm::vec2 d = glm::normalize(b - a);
        return glm::vec2(-d.y, d.x);
    };
    std::vector<uint32_t> left(n), right(n);
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        glm::vec2 p = pts[i];
        glm::vec2 nPrev = hasPrev ? normal(pts[(i + n - 1) % n], p) : glm::vec2(0.0f);
        glm::vec2 nNext = hasNext ? normal(p, pts[(i + 1) % n]) : glm::vec2(0.0f);
        glm::vec2 m = hasPrev && hasNext ? nPrev + nNext : (hasPrev ? nPrev : nNext);
        float len = glm::length(m);
        // When the line doubles back the two normals cancel out, so one segment's normal stands in
        // for their sum.
        m = len > 1e-5f ? m / len : (hasNext ? nNext : nPrev);
        float cosHalf = glm::dot(m, hasNext ? nNext : nPrev);
        // Dividing by the cosine keeps the width constant through a bend: at a right angle it is
        // about 0.707, so a half width of 1 becomes 1.41.
        float miter = half / std::max(cosHalf, 0.25f);  // at most 4x the half width
        float u = static_cast<float>(i) / static_cast<float>(n - 1);
        left[i] = mesh.AddVertex(p + m * miter, {u, 1}, color);
        right[i] = mesh.AddVertex(p - m * miter, {u, 0}, color);
    }
    size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        // Wraps to point 0 for the closing segment of a loop.
        size_t j = (i + 1) % n;
        mesh.AddTriangle(left[i], left[j], right[j]);
        mesh.AddTriangle(right[j], right[i], left[i]);
    }
}

}  // namespace engine
