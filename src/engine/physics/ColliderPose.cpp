/*
 * Takes a snapshot of a transform for collision queries and decides whether its inverse can be
 * used, which the ray tests that work in local space depend on.
 */
#include "engine/physics/ColliderPose.h"

#include "engine/scene/Transform.h"

#include <cmath>

namespace engine {
namespace {

bool Finite(const glm::mat4& m) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r])) return false;
    return true;
}

}  // namespace

ColliderPose ColliderPose::Of(const Transform& transform) {
    ColliderPose pose;
    pose.matrix = transform.localToWorldMatrix();
    pose.position = glm::vec3(pose.matrix[3]);
    pose.rotation = transform.rotation();
    pose.scale = transform.lossyScale();
    const float det = glm::determinant(glm::mat3(pose.matrix));
    pose.handedness = det < 0.0f ? -1.0f : 1.0f;
    // The determinant shrinks with the product of the scales, so a single zero axis is enough to
    // fail here.
    pose.invertible = Finite(pose.matrix) && std::abs(det) > 1e-18f;
    if (pose.invertible) {
        pose.inverse = glm::inverse(pose.matrix);
        // A finite matrix can still have an inverse that overflows, so the result is checked too.
        pose.invertible = Finite(pose.inverse);
    }
    return pose;
}

glm::vec3 ColliderPose::NormalToWorld(const glm::vec3& local) const {
    const glm::vec3 n = glm::transpose(glm::mat3(inverse)) * local;
    const float len = glm::length(n);
    // A zero normal stays zero instead of becoming NaN.
    return len > 0.0f ? n / len : glm::vec3(0.0f);
}

}  // namespace engine
