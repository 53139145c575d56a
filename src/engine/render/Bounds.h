#pragma once

#include <glm/glm.hpp>

#include <cmath>
#include <limits>

namespace engine {

// An axis-aligned box by its centre and half size (extents). An empty box has negative extents
// until the first point is added, so that Encapsulate starts from nothing rather than the origin.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    Bounds() = default;
    Bounds(const glm::vec3& c, const glm::vec3& size) : center(c), extents(size * 0.5f) {}

    static Bounds Empty() {
        Bounds b;
        b.extents = glm::vec3(-std::numeric_limits<float>::infinity());
        return b;
    }
    static Bounds FromMinMax(const glm::vec3& lo, const glm::vec3& hi) {
        Bounds b;
        b.SetMinMax(lo, hi);
        return b;
    }

    bool IsEmpty() const { return extents.x < 0 || extents.y < 0 || extents.z < 0; }
    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    void SetMinMax(const glm::vec3& lo, const glm::vec3& hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }

    void Encapsulate(const glm::vec3& p) {
        if (IsEmpty()) {
            center = p;
            extents = glm::vec3(0.0f);
            return;
        }
        SetMinMax(glm::min(min(), p), glm::max(max(), p));
    }
    void Encapsulate(const Bounds& other) {
        if (other.IsEmpty()) return;
        if (IsEmpty()) {
            *this = other;
            return;
        }
        SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }
    void Expand(float amount) { extents += glm::vec3(amount * 0.5f); }

    bool Contains(const glm::vec3& p) const {
        glm::vec3 d = glm::abs(p - center);
        return !IsEmpty() && d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    bool Intersects(const Bounds& o) const {
        if (IsEmpty() || o.IsEmpty()) return false;
        glm::vec3 d = glm::abs(center - o.center);
        glm::vec3 e = extents + o.extents;
        return d.x <= e.x && d.y <= e.y && d.z <= e.z;
    }
    // The closest point of the box to `p` (p itself when inside).
    glm::vec3 ClosestPoint(const glm::vec3& p) const { return glm::clamp(p, min(), max()); }

    // The box around this one after an affine transform (the eight corners' box, computed from
    // the matrix's absolute values).
    Bounds Transformed(const glm::mat4& m) const {
        if (IsEmpty()) return *this;
        Bounds b;
        b.center = glm::vec3(m * glm::vec4(center, 1.0f));
        glm::mat3 a(m);
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) a[c][r] = std::abs(a[c][r]);
        b.extents = a * extents;
        return b;
    }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
