/*
 * Vector geometry on lines, segments, point sets and mesh triangles, without state between calls.
 * Projection onto a segment is built in steps: project onto the endless line, classify the result
 * against the two ends, then clamp to an end if needed. Line directions are used at the length
 * given, so whether a vector must be normalised first depends on the method.
 */
#include "foundation/MathGeometryUtils.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "foundation/MathUtil.h"

namespace plyfold {

namespace {

float SquaredLength(const glm::vec3& v) { return glm::dot(v, v); }

// Unsigned angle in degrees between two directions; 0 when either is (nearly) of zero length.
float Angle(const glm::vec3& from, const glm::vec3& to) {
    const float denominator = std::sqrt(SquaredLength(from) * SquaredLength(to));
    if (denominator < 1e-15f) return 0;
    // Rounding can push the quotient just past 1 or -1, where acos gives NaN, and a NaN key would
    // break the ordering the sort needs.
    const float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return static_cast<float>(std::acos(static_cast<double>(cosine))) / MathUtil::Deg2Rad;
}

}  // namespace

glm::vec3 MathGeometryUtils::GetPerpendicularVector(const Line& line1) {
    // The cross product with the z axis is (dir.y, -dir.x, 0), so (1, 0, 0) gives (0, -1, 0).
    return MathUtil::Normalize(glm::cross(line1.dir, glm::vec3(0, 0, 1)));
}

bool MathGeometryUtils::LineLineIntersection(glm::vec3& intersection, const Line& l1, const Line& l2) {
    intersection = glm::vec3(0);
    const glm::vec3 c12 = glm::cross(l1.dir, l2.dir);
    const glm::vec3 d = l2.point - l1.point;
    const glm::vec3 c32 = glm::cross(d, l2.dir);
    // The triple product is zero when both lines share a plane. It grows with the lengths of the
    // directions, so the tolerance is not a distance. Parallel lines pass this test and are caught
    // by the zero cross product below.
    const float planarity = glm::dot(d, c12);
    if (planarity >= 0.00001f || planarity <= -0.00001f) {
        engine::Log::Info("Not on same plane");
        return false;
    }
    const float squared = SquaredLength(c12);
    if (squared == 0) return false;  // parallel: no single meeting point
    // s counts in lengths of l1.dir, so l1 acts as a segment from its point to point + dir, while
    // l2 is unbounded. For l1 from (0, 0, 0) along (2, 0, 0) and l2 from (1, -1, 0) along (0, 1,
    // 0), s is 2 / 4 = 0.5 and the meeting point is (1, 0, 0).
    const float s = glm::dot(c32, c12) / squared;
    if (s >= 0 && s <= 1) {
        intersection = l1.point + s * l1.dir;
        return true;
    }
    return false;
}

void MathGeometryUtils::SortPointsClockwise(std::vector<glm::vec3>& list) {
    if (list.empty()) return;
    double sx = 0, sy = 0, sz = 0;
    for (const glm::vec3& p : list) {
        sx += p.x;
        sy += p.y;
        sz += p.z;
    }
    const auto n = static_cast<double>(list.size());
    const glm::vec3 centroid(static_cast<float>(sx / n), static_cast<float>(sy / n), static_cast<float>(sz / n));
    const glm::vec3 reference = list.front() - centroid;
    std::vector<float> keys;
    keys.reserve(list.size());
    for (const glm::vec3& p : list) keys.push_back(Angle(reference, p - centroid));
    // Indices are sorted instead of points so that keys stays aligned with list; equal keys keep
    // their input order.
    std::vector<size_t> order(list.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    std::vector<glm::vec3> sorted;
    sorted.reserve(list.size());
    for (size_t i : order) sorted.push_back(list[i]);
    list = std::move(sorted);
}

glm::vec3 MathGeometryUtils::ProjectPointOnLine(const glm::vec3& linePoint, const glm::vec3& lineVec,
                                                const glm::vec3& point) {
    // lineVec must have length 1. From the origin, (3, 4, 0) projects to (3, 0, 0) along (1, 0,
    // 0), but (2, 0, 0) would give (12, 0, 0).
    return linePoint + lineVec * glm::dot(point - linePoint, lineVec);
}

int MathGeometryUtils::PointOnWhichSideOfLineSegment(const glm::vec3& linePoint1, const glm::vec3& linePoint2,
                                                     const glm::vec3& point) {
    const glm::vec3 lineVec = linePoint2 - linePoint1;
    const glm::vec3 pointVec = point - linePoint1;
    // Returns 0 within the segment, 2 beyond linePoint2, and 1 before or exactly at linePoint1.
    // Comparing lengths is meaningful only for a point already on the line.
    if (glm::dot(pointVec, lineVec) > 0) return glm::length(pointVec) <= glm::length(lineVec) ? 0 : 2;
    return 1;
}

glm::vec3 MathGeometryUtils::ProjectPointOnLineSegment(const glm::vec3& linePoint1, const glm::vec3& linePoint2,
                                                       const glm::vec3& point) {
    const glm::vec3 projected = ProjectPointOnLine(linePoint1, MathUtil::Normalize(linePoint2 - linePoint1), point);
    switch (PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projected)) {
        case 0: return projected;
        case 2: return linePoint2;
        default: return linePoint1;
    }
}

glm::vec3 MathGeometryUtils::GetTriangleNormal(std::span<const glm::vec3> vertices, std::span<const int32_t> triangles,
                                               int triIdx, const glm::mat4& localToWorld) {
    // With six indices, triangle 1 ends at index 5 and passes; triangle 2 would need index 8 and
    // is refused.
    if (triIdx < 0 || static_cast<size_t>(triIdx) * 3 + 2 >= triangles.size())
        throw engine::ArgumentException("Triangle index out of range: " + std::to_string(triIdx));
    glm::vec3 corners[3];
    for (size_t k = 0; k < 3; ++k) {
        const int32_t vertex = triangles[static_cast<size_t>(triIdx) * 3 + k];
        if (vertex < 0 || static_cast<size_t>(vertex) >= vertices.size())
            throw engine::ArgumentException("Vertex index out of range: " + std::to_string(vertex));
        // w = 0 leaves out the translation, which would cancel in the edge differences anyway.
        corners[k] = glm::vec3(localToWorld * glm::vec4(vertices[static_cast<size_t>(vertex)], 0.0f));
    }
    // The order of the corners sets the direction: swapping two of them flips the normal.
    return MathUtil::Normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
}

}  // namespace plyfold
