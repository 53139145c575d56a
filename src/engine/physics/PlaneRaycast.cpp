/*
 * Solves dot(normal, origin + enter * direction) + distance = 0 for enter, treating a nearly
 * parallel ray as a miss.
 */
#include "engine/physics/PlaneRaycast.h"

#include <cmath>

namespace engine {

bool PlaneRaycast(const Plane& plane, const Ray& ray, float& enter) {
    const float along = glm::dot(ray.direction, plane.normal);
    const float toPlane = -glm::dot(ray.origin, plane.normal) - plane.distance;
    if (std::abs(along) < 1e-8f) {
        enter = 0.0f;
        return false;
    }
    // From height 5 straight down onto y = 0: -5 / -1 = 5.
    enter = toPlane / along;
    return enter > 0.0f;
}

}  // namespace engine
