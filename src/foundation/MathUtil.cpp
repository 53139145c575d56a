/*
 * Implements the geometry and rounding helpers as functions of their arguments alone, with no
 * shared state. Points on circles and arcs go through one routine that works in radians on the
 * horizontal plane, so the arc converts its degrees first. A negative count or an unsupported
 * digit number throws before any work, while a degenerate direction quietly becomes zero.
 */
#include "foundation/MathUtil.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Exception.h"

namespace plyfold {

namespace {

// Runs before the count is cast to size_t for reserve, where a negative value would turn into a
// huge size.
void RequireCount(int count) {
    if (count < 0) throw engine::ArgumentException("A point count cannot be negative: " + std::to_string(count));
}

glm::vec3 OnCircle(const glm::vec3& center, float radius, float radians) {
    const auto cos = static_cast<float>(std::cos(static_cast<double>(radians)));
    const auto sin = static_cast<float>(std::sin(static_cast<double>(radians)));
    return {center.x + cos * radius, center.y, center.z + sin * radius};
}

// std::round takes halves away from zero, so exact halves are redone on half the value: 12.5 gives
// 2 * round(6.25) = 12 and 37.5 gives 2 * round(18.75) = 38.
double RoundHalfToEven(double value) {
    double rounded = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5) rounded = 2.0 * std::round(value / 2.0);
    return rounded;
}

}  // namespace

glm::vec3 MathUtil::Normalize(const glm::vec3& v) {
    float length = glm::length(v);
    // A NaN length fails the comparison too and gives the zero vector.
    return length > 0.00001f ? v / length : glm::vec3(0);
}

bool MathUtil::AlmostEqual(float a, float b, float epsilon) { return std::fabs(a - b) < epsilon; }

bool MathUtil::AlmostEqual(double a, double b, double epsilon) { return std::fabs(a - b) < epsilon; }

bool MathUtil::AlmostEqual(const glm::vec2& a, const glm::vec2& b, float epsilon) {
    return std::fabs(a.x - b.x) < epsilon && std::fabs(a.y - b.y) < epsilon;
}

float MathUtil::RoundToNearest(float a, float toNearest) { return std::trunc(a / toNearest) * toNearest; }

std::vector<glm::vec3> MathUtil::GetPointsInCircle(const glm::vec3& center, float radius, int count) {
    RequireCount(count);
    std::vector<glm::vec3> points;
    points.reserve(static_cast<size_t>(count));
    // A count of zero skips the division; the loop then adds nothing.
    const float step = count > 0 ? FullTurn / static_cast<float>(count) : 0.0f;
    float theta = 0;
    for (int k = 0; k < count; ++k) {
        points.push_back(OnCircle(center, radius, theta));
        theta += step;
    }
    return points;
}

std::vector<glm::vec3> MathUtil::GetPointsInArc(const glm::vec3& center, float radius, int count, float fromAngle,
                                                float toAngle) {
    RequireCount(count);
    std::vector<glm::vec3> points;
    points.reserve(static_cast<size_t>(count));
    // Dividing by count rather than count - 1 leaves toAngle out: 0 to 90 with 3 points gives 0,
    // 30 and 60 degrees.
    const float step = count > 0 ? (toAngle - fromAngle) / static_cast<float>(count) : 0.0f;
    for (int k = 0; k < count; ++k)
        points.push_back(OnCircle(center, radius, (fromAngle + static_cast<float>(k) * step) * Deg2Rad));
    return points;
}

glm::vec3 MathUtil::RotateAroundPivot(const glm::vec3& point, const glm::vec3& pivot, const glm::vec3& angle) {
    // The rightmost factor acts first, so the order of the factors is the order of the turns read
    // backwards.
    const glm::quat rotation = glm::angleAxis(angle.y * Deg2Rad, glm::vec3(0, 1, 0)) *
                               glm::angleAxis(angle.x * Deg2Rad, glm::vec3(1, 0, 0)) *
                               glm::angleAxis(angle.z * Deg2Rad, glm::vec3(0, 0, 1));
    return rotation * (point - pivot) + pivot;
}

float MathUtil::DistanceIgnoreY(const glm::vec3& a, const glm::vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

glm::vec3 MathUtil::Round(const glm::vec3& v, int digits) {
    if (digits < 0 || digits > 15)
        throw engine::ArgumentException("Rounding digits must be between 0 and 15: " + std::to_string(digits));
    double scale = 1;
    for (int i = 0; i < digits; ++i) scale *= 10;  // exact up to 1e15
    auto round = [scale](float c) {
        return static_cast<float>(RoundHalfToEven(static_cast<double>(c) * scale) / scale);
    };
    return {round(v.x), round(v.y), round(v.z)};
}

}  // namespace plyfold
