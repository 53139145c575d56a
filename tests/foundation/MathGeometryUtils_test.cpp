/*
 * Tests line intersection, projection onto segments and lines, perpendiculars, sorting by angle
 * and triangle normals. A Line holds its vector first and its starting point second, which is
 * needed to read the cases. Points are compared with a small tolerance, since the results come
 * from float arithmetic. Degenerate input such as a segment of zero length or an empty list must
 * give a defined result, while bad triangle indexes must throw.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "foundation/MathGeometryUtils.h"

using plyfold::MathGeometryUtils;
using Line = plyfold::MathGeometryUtils::Line;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(MathGeometryUtils, LineLineIntersectionIsBoundedByTheFirstLine) {
    // Runs from (0, 0, 0) to (2, 0, 0); a crossing counts only between these two ends.
    const Line l1{{2, 0, 0}, {0, 0, 0}};
    struct Case {
        Line l2;
        bool meets;
        glm::vec3 at;
        bool logs;
    };
    const Case cases[] = {
        {{{0, 1, 0}, {1, -1, 0}}, true, {1, 0, 0}, false},
        {{{0, 1, 0}, {1, -1, 1}}, false, {0, 0, 0}, true},   // not in one plane
        {{{0, 1, 0}, {3, -1, 0}}, false, {0, 0, 0}, false},  // beyond the end of the first line
        {{{0, 1, 0}, {-1, 5, 0}}, false, {0, 0, 0}, false},  // before its start
        {{{4, 0, 0}, {0, 1, 0}}, false, {0, 0, 0}, false},   // parallel
        {{{0, 9, 0}, {2, 7, 0}}, true, {2, 0, 0}, false},    // at the very end, far along the second
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        engine::LogCapture log;
        // Starts from a value no case expects, so a miss proves that the output is set to zero and
        // not left alone.
        glm::vec3 at(7, 7, 7);
        EXPECT_EQ(MathGeometryUtils::LineLineIntersection(at, l1, cases[i].l2), cases[i].meets) << i;
        ExpectNear(at, cases[i].at);
        EXPECT_EQ(log.Contains("Not on same plane"), cases[i].logs) << i;
    }
}

TEST(MathGeometryUtils, ProjectionsOntoASegment) {
    const glm::vec3 a(0, 0, 0), b(10, 0, 0);
    ExpectNear(MathGeometryUtils::ProjectPointOnLineSegment(a, b, {5, 3, 0}), {5, 0, 0});
    ExpectNear(MathGeometryUtils::ProjectPointOnLineSegment(a, b, {-2, 1, 0}), {0, 0, 0});
    // x = 12 lies past b, so the result is clamped to b; x = -2 above is clamped to a.
    ExpectNear(MathGeometryUtils::ProjectPointOnLineSegment(a, b, {12, 0, 0}), {10, 0, 0});
    // With both ends equal there is no direction to project on, and the result is that one point.
    ExpectNear(MathGeometryUtils::ProjectPointOnLineSegment(a, a, {3, 3, 3}), a);

    EXPECT_EQ(MathGeometryUtils::PointOnWhichSideOfLineSegment(a, b, {4, 0, 0}), 0);
    // The two ends are not treated alike: b still counts as on the segment (0), while a itself
    // counts as before it (1).
    EXPECT_EQ(MathGeometryUtils::PointOnWhichSideOfLineSegment(a, b, {10, 0, 0}), 0);
    EXPECT_EQ(MathGeometryUtils::PointOnWhichSideOfLineSegment(a, b, a), 1);
    EXPECT_EQ(MathGeometryUtils::PointOnWhichSideOfLineSegment(a, b, {-1, 0, 0}), 1);
    EXPECT_EQ(MathGeometryUtils::PointOnWhichSideOfLineSegment(a, b, {11, 0, 0}), 2);

    // The arguments are a point on the line, its direction and the point to project. The offset
    // (4, 3, 2) has the component 3 along y, giving (1, 1 + 3, 0).
    ExpectNear(MathGeometryUtils::ProjectPointOnLine({1, 1, 0}, {0, 1, 0}, {5, 4, 2}), {1, 4, 0});
}

TEST(MathGeometryUtils, PerpendicularLiesInTheXYPlane) {
    ExpectNear(MathGeometryUtils::GetPerpendicularVector(Line{{2, 0, 0}, {}}), {0, -1, 0});
    // The vector (x, y) turns into (y, -x) and is normalised, with z ignored: (0, 3, 1) becomes
    // (3, 0) and then (1, 0, 0).
    ExpectNear(MathGeometryUtils::GetPerpendicularVector(Line{{0, 3, 1}, {}}), {1, 0, 0});
    // Nothing is left once z is dropped, so the result is zero instead of a division by a zero
    // length.
    EXPECT_EQ(MathGeometryUtils::GetPerpendicularVector(Line{{0, 0, 5}, {}}), glm::vec3(0));
}

TEST(MathGeometryUtils, SortPointsOrdersByAngleFromTheFirstPointStably) {
    // A square around the origin, listed out of order: the opposite corner (180 degrees) goes
    // last, the two neighbours (90 degrees each, mirrored) keep their input order.
    std::vector<glm::vec3> points{{1, 0, 1}, {-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}};
    MathGeometryUtils::SortPointsClockwise(points);
    EXPECT_EQ(points, (std::vector<glm::vec3>{{1, 0, 1}, {1, 0, -1}, {-1, 0, 1}, {-1, 0, -1}}));

    std::vector<glm::vec3> empty;
    MathGeometryUtils::SortPointsClockwise(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<glm::vec3> one{{3, 3, 3}};  // its offset from the centroid is zero
    MathGeometryUtils::SortPointsClockwise(one);
    EXPECT_EQ(one, (std::vector<glm::vec3>{{3, 3, 3}}));
}

TEST(MathGeometryUtils, TriangleNormalIgnoresTranslationAndChecksIndexes) {
    const std::vector<glm::vec3> vertices{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
    const std::vector<int32_t> triangles{0, 2, 1, 0, 1, 3};
    const glm::mat4 moved = glm::translate(glm::mat4(1), glm::vec3(100, 50, 0));
    // Triangle 0 uses vertices 0, 2, 1: the edges (0, 0, 1) and (1, 0, 0) have the cross product
    // (0, 1, 0). The index order decides the sign.
    ExpectNear(MathGeometryUtils::GetTriangleNormal(vertices, triangles, 0, moved), {0, 1, 0});
    ExpectNear(MathGeometryUtils::GetTriangleNormal(vertices, triangles, 1, glm::mat4(1)), {0, 0, 1});
    const glm::mat4 turned = glm::rotate(glm::mat4(1), glm::radians(90.0f), glm::vec3(1, 0, 0));
    ExpectNear(MathGeometryUtils::GetTriangleNormal(vertices, triangles, 0, turned), {0, 0, 1});

    // Six indexes make two triangles, so number 2 is the first one out of range.
    EXPECT_THROW(MathGeometryUtils::GetTriangleNormal(vertices, triangles, 2, moved), engine::ArgumentException);
    EXPECT_THROW(MathGeometryUtils::GetTriangleNormal(vertices, triangles, -1, moved), engine::ArgumentException);
    // The triangle itself exists, but its index 7 points past the four vertices.
    const std::vector<int32_t> broken{0, 1, 7};
    EXPECT_THROW(MathGeometryUtils::GetTriangleNormal(vertices, broken, 0, moved), engine::ArgumentException);
}
