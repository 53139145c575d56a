#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace plyfold {

// Checks and conversions on single vectors. World space is y-up; the ground plane is x-z.
class VectorExtensions {
public:
    // Any component is +/- infinity.
    static bool IsInfinity(const glm::vec3& v);
    // Any component is not a number.
    static bool IsNaN(const glm::vec3& v);
    // No component is infinite or not a number; movement skips targets that are not.
    static bool IsValid(const glm::vec3& v);
    // The length of v - b is less than 0.01.
    static bool AlmostEqual(const glm::vec3& v, const glm::vec3& b);
    static glm::vec2 xz(const glm::vec3& v) { return {v.x, v.z}; }
    static glm::vec3 Grounded(const glm::vec3& v, float ground = 0) { return {v.x, ground, v.z}; }
    static glm::vec3 ToVector3XZ(const glm::vec2& p, float y = 0) { return {p.x, y, p.y}; }
    // Component-wise quotient.
    static glm::vec3 Divide(const glm::vec3& v, const glm::vec3& divisor) { return v / divisor; }
    // v rotated by `angle` degrees about the direction `axis` through `point`.
    static glm::vec3 RotateAround(const glm::vec3& v, float angle, const glm::vec3& axis, const glm::vec3& point);
};

}  // namespace plyfold
