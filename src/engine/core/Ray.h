#pragma once

#include <glm/glm.hpp>

#include <cmath>
#include <optional>

namespace engine {

// A half-line from `origin` along `direction` (kept unit length by the constructor).
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const glm::vec3& o, const glm::vec3& d) : origin(o), direction(glm::length(d) > 0.0f ? glm::normalize(d) : d) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A plane of points p with dot(normal, p) + distance == 0; normal unit length.
struct Plane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    Plane(const glm::vec3& n, const glm::vec3& point) : normal(glm::normalize(n)), distance(-glm::dot(normal, point)) {}
    Plane(const glm::vec3& n, float d) : normal(glm::normalize(n)), distance(d) {}

    float GetDistanceToPoint(const glm::vec3& p) const { return glm::dot(normal, p) + distance; }
    bool GetSide(const glm::vec3& p) const { return GetDistanceToPoint(p) > 0.0f; }
    glm::vec3 ClosestPointOnPlane(const glm::vec3& p) const { return p - normal * GetDistanceToPoint(p); }

    // Where the ray meets the plane, as a distance along the ray. None when the ray runs parallel
    // to the plane or the plane lies behind its origin.
    std::optional<float> Raycast(const Ray& ray) const {
        float denom = glm::dot(normal, ray.direction);
        if (std::abs(denom) < 1e-8f) return std::nullopt;
        float t = -(glm::dot(normal, ray.origin) + distance) / denom;
        if (t < 0.0f) return std::nullopt;
        return t;
    }
};

}  // namespace engine
