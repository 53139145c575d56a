/*
 * Classifies vectors by testing components and compares or rotates them with glm, taking angles in
 * degrees.
 */
#include "foundation/VectorExtensions.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "foundation/MathUtil.h"

namespace plyfold {

bool VectorExtensions::IsInfinity(const glm::vec3& v) {
    return std::isinf(v.x) || std::isinf(v.y) || std::isinf(v.z);
}

bool VectorExtensions::IsNaN(const glm::vec3& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

bool VectorExtensions::IsValid(const glm::vec3& v) { return !IsInfinity(v) && !IsNaN(v); }

bool VectorExtensions::AlmostEqual(const glm::vec3& v, const glm::vec3& b) { return glm::length(v - b) < 0.01f; }

glm::vec3 VectorExtensions::RotateAround(const glm::vec3& v, float angle, const glm::vec3& axis,
                                         const glm::vec3& point) {
    // Works on the offset from the pivot: (2, 0, 0) turned 90 degrees about +y through (1, 0, 0)
    // has offset (1, 0, 0), which becomes (0, 0, -1), giving (1, 0, -1).
    glm::quat rotation = glm::angleAxis(angle * MathUtil::Deg2Rad, MathUtil::Normalize(axis));
    return rotation * (v - point) + point;
}

}  // namespace plyfold
