#pragma once

#include "engine/render/Bounds.h"

#include <glm/glm.hpp>

#include <array>

namespace engine {

// The six planes of a view-projection (normals pointing inwards), for culling boxes.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    // False only when the box lies wholly outside one plane (conservative: near the corners a
    // box just outside may pass).
    bool Intersects(const Bounds& box) const {
        for (const glm::vec4& p : planes_) {
            glm::vec3 n(p);
            float r = glm::dot(box.extents, glm::abs(n));
            if (glm::dot(n, box.center) + p.w + r < 0.0f) return false;
        }
        return true;
    }

private:
    std::array<glm::vec4, 6> planes_;
};

}  // namespace engine
