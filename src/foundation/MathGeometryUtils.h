#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace plyfold {

// Lines, projections onto lines and segments, ordering points around their centroid and triangle
// normals, for the world and debug-drawing code.
class MathGeometryUtils {
public:
    // A line through `point` along `dir` (any length); filled by the caller.
    struct Line {
        glm::vec3 dir{0};
        glm::vec3 point{0};
    };

    // The normalised (dir.y, -dir.x, 0): a perpendicular in the x-y plane; zero for a direction
    // along z.
    static glm::vec3 GetPerpendicularVector(const Line& line1);

    // Whether the two lines meet at a point between l1.point and l1.point + l1.dir (the second
    // line is unbounded). Lines that are not in one plane log "Not on same plane"; every other
    // miss, parallel lines included, is a silent false. `intersection` is zero unless true.
    static bool LineLineIntersection(glm::vec3& intersection, const Line& l1, const Line& l2);

    // Replaces the list with its points ordered by the unsigned angle, about their centroid, from
    // the first point's direction (stable for equal angles; the first point stays first).
    static void SortPointsClockwise(std::vector<glm::vec3>& list);

    // linePoint + lineVec * dot(point - linePoint, lineVec); lineVec should be of unit length.
    static glm::vec3 ProjectPointOnLine(const glm::vec3& linePoint, const glm::vec3& lineVec, const glm::vec3& point);

    // 0 when the point lies over the segment's span, 1 at or behind linePoint1, 2 beyond linePoint2.
    static int PointOnWhichSideOfLineSegment(const glm::vec3& linePoint1, const glm::vec3& linePoint2,
                                             const glm::vec3& point);

    // The point of the segment nearest to `point`; equal end points give linePoint1.
    static glm::vec3 ProjectPointOnLineSegment(const glm::vec3& linePoint1, const glm::vec3& linePoint2,
                                               const glm::vec3& point);

    // The world normal of triangle triIdx of a mesh given by its vertex positions and triangle
    // index list (corners at 3*triIdx .. 3*triIdx + 2): the corners are transformed as directions
    // (rotation and scale, no translation) and the result is normalised cross(b - a, c - a). A
    // triangle or vertex index outside the mesh throws engine::ArgumentException.
    static glm::vec3 GetTriangleNormal(std::span<const glm::vec3> vertices, std::span<const int32_t> triangles,
                                       int triIdx, const glm::mat4& localToWorld);
};

}  // namespace plyfold
