/*
 * Checks the line segments that DebugDrawingUtils produces for arcs, sectors, crosses, rectangles,
 * cylinders and polygons. The shapes end up as segments in the shared DebugLines list, so the
 * tests clear that list between cases and then compare counts and end points, which also pins the
 * order in which the segments are added. The plane mode, the matrix, the duration and the gizmo
 * colour outlive a single test, so TearDown puts them back. The last test compares the two drawing
 * targets, Debug() with timed lines and Gizmos() with lines that last a frame.
 */
#include "debug/developer/DebugDrawingUtils.h"

#include "engine/render/DebugLines.h"
#include "engine/render/Gizmos.h"
#include "support/EngineFixture.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <limits>

using plyfold::devtools::DebugDrawingUtils;
using PlaneMode = DebugDrawingUtils::PlaneMode;

namespace {

const engine::Color kRed{1, 0, 0, 1};
const engine::Color kGreen{0, 1, 0, 1};

class DebugDrawingUtilsTest : public testing_support::EngineTest {
protected:
    // These settings are static or belong to shared instances. Without the reset a test that
    // switched to XY or moved the matrix would change the points seen by the next one.
    void TearDown() override {
        DebugDrawingUtils::planeMode = PlaneMode::XZ;
        DebugDrawingUtils::Debug().duration = 2.0f;
        DebugDrawingUtils::Debug().matrix = glm::mat4(1.0f);
        engine::Gizmos::set_color({1, 1, 1, 1});
        EngineTest::TearDown();
    }
    // Returns a reference to the live list, so its contents change with each draw, Clear or
    // passing frame.
    static const std::vector<engine::DebugLines::Segment>& Lines() { return engine::DebugLines::Instance().segments(); }
    static DebugDrawingUtils& Debug() { return DebugDrawingUtils::Debug(); }
};

// The point of the ground-plane circle at an angle: angle 0 along +Z, growing towards +X.
glm::vec3 OnCircle(float radius, float angle) { return {radius * std::sin(angle), 0, radius * std::cos(angle)}; }

// Compares by distance rather than exactly, since the points come from sines and cosines in float.
void ExpectNear(const glm::vec3& got, const glm::vec3& want, const char* what) {
    EXPECT_LT(glm::length(got - want), 1e-4f) << what << ": (" << got.x << ", " << got.y << ", " << got.z << ")";
}

}  // namespace

TEST_F(DebugDrawingUtilsTest, ArcsRunFortySegmentsFromTheStartLoweredByWholeTurnsToTheEnd) {
    const float pi = glm::pi<float>();
    struct Case {
        float start, end;
        float drawnFrom;  // the start after lowering
    };
    // A start above the end is lowered by 2 pi until it no longer is. From 3 to 1 the start
    // becomes about -3.28, a sweep of 4.28. From 10 to 1 one turn gives 3.72, still above 1, so a
    // second turn brings it to -2.57.
    const Case cases[] = {{0, 2 * pi, 0},                // the defaults: a full circle
                          {1, 3, 1},                     // a short arc as given
                          {3, 1, 3 - 2 * pi},            // end below start: the long way
                          {10, 1, 10 - 4 * pi},          // lowered by two turns
                          {2, 2, 2}};                    // an empty arc is forty zero-length lines
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.end));
        engine::DebugLines::Instance().Clear();
        Debug().CircleXZ({5, 1, -2}, 2.0f, kRed, c.start, c.end);
        ASSERT_EQ(Lines().size(), 40u);
        ExpectNear(Lines().front().start, glm::vec3(5, 1, -2) + OnCircle(2, c.drawnFrom), "first point");
        ExpectNear(Lines().back().end, glm::vec3(5, 1, -2) + OnCircle(2, c.end), "last point");
        // Joined end to end, each a fortieth of the sweep on from the last.
        float step = (c.end - c.drawnFrom) / 40.0f;
        // Segment 20 starts halfway through the sweep. For the arc from 1 to 3 the step is 2 / 40
        // = 0.05, so it starts at angle 2.
        ExpectNear(Lines()[20].start, glm::vec3(5, 1, -2) + OnCircle(2, c.drawnFrom + 20 * step), "middle point");
        for (size_t i = 1; i < Lines().size(); ++i) ExpectNear(Lines()[i].start, Lines()[i - 1].end, "joint");
        EXPECT_EQ(Lines().front().color, kRed);
    }
}

TEST_F(DebugDrawingUtilsTest, AnglesThatAreNotFiniteDrawNothingRatherThanLoopingForEver) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // Lowering an infinite start by whole turns would never bring it below the end, and NaN
    // compares false with everything, so such angles have to be caught before the arc is stepped.
    const std::pair<float, float> cases[] = {{inf, 0}, {0, -inf}, {nan, 1}, {0, nan}};
    for (auto [start, end] : cases) {
        Debug().CircleXZ({0, 0, 0}, 1, kRed, start, end);
        Debug().SectorXZ({0, 0, 0}, 1, kRed, start, end);
        Debug().SectorXZ({0, 0, 0}, 2, 1, kRed, start, end);
    }
    EXPECT_TRUE(Lines().empty());
}

TEST_F(DebugDrawingUtilsTest, SectorsAddTheirEdgesAroundTheArcs) {
    const float pi = glm::pi<float>();
    Debug().SectorXZ({1, 0, 1}, 3.0f, kRed, 0, pi / 2);
    // Forty arc segments and two straight edges. The first edge is added before the arc and the
    // last one after it, both running outwards from the centre.
    ASSERT_EQ(Lines().size(), 42u);
    ExpectNear(Lines().front().start, {1, 0, 1}, "first edge from the centre");
    ExpectNear(Lines().front().end, glm::vec3(1, 0, 1) + OnCircle(3, 0), "first edge to the arc");
    ExpectNear(Lines().back().start, {1, 0, 1}, "last edge from the centre");
    ExpectNear(Lines().back().end, glm::vec3(1, 0, 1) + OnCircle(3, pi / 2), "last edge to the arc's end");

    engine::DebugLines::Instance().Clear();
    Debug().SectorXZ({0, 0, 0}, 3.0f, 1.0f, kGreen, 1, 0);  // lowered to 1 - 2 pi
    // The order is start edge at 0, outer arc at 1 to 40, end edge at 41 and inner arc at 42 to
    // 81, which makes 40 + 40 + 2 segments. Both arcs must use the same lowered start, or the
    // edges would not meet them.
    ASSERT_EQ(Lines().size(), 82u);
    ExpectNear(Lines()[0].start, OnCircle(1, 1 - 2 * pi), "start edge, inner end");
    ExpectNear(Lines()[0].end, OnCircle(3, 1 - 2 * pi), "start edge, outer end");
    ExpectNear(Lines()[40].end, OnCircle(3, 0), "outer arc's end");
    ExpectNear(Lines()[41].start, OnCircle(1, 0), "end edge, inner end");
    ExpectNear(Lines()[41].end, OnCircle(3, 0), "end edge, outer end");
    ExpectNear(Lines()[42].start, OnCircle(1, 1 - 2 * pi), "inner arc's start");
    ExpectNear(Lines().back().end, OnCircle(1, 0), "inner arc's end");
}

TEST_F(DebugDrawingUtilsTest, ThePlaneSwitchTurnsPlanarShapesOntoXYButNotTheRectangle) {
    DebugDrawingUtils::planeMode = PlaneMode::XY;
    Debug().CircleXZ({0, 0, 0}, 1.0f, kRed);
    ASSERT_EQ(Lines().size(), 40u);
    for (const auto& s : Lines()) EXPECT_NEAR(s.start.z, 0.0f, 1e-6f);
    ExpectNear(Lines().front().start, {0, 1, 0}, "angle 0 points along +Y");
    engine::DebugLines::Instance().Clear();

    Debug().Rect(engine::Rect{1, 2, 3, 4}, kRed);
    ASSERT_EQ(Lines().size(), 4u);
    // The rectangle's x and y become X and Z even in XY mode. With x 1, y 2, width 3 and height 4
    // it spans X 1 to 4 and Z 2 to 6.
    const glm::vec3 corners[4] = {{1, 0, 2}, {1, 0, 6}, {4, 0, 6}, {4, 0, 2}};
    for (int i = 0; i < 4; ++i) {
        ExpectNear(Lines()[static_cast<size_t>(i)].start, corners[i], "corner");
        // The remainder makes the fourth side end at corner 0.
        ExpectNear(Lines()[static_cast<size_t>(i)].end, corners[(i + 1) % 4], "next corner");
    }
    engine::DebugLines::Instance().Clear();

    struct Case {
        PlaneMode mode;
        size_t lines;
        glm::vec3 secondEnd;
    };
    // A cross of size 1 reaches 0.5 to each side of its centre. The first line stays along X,
    // while the second follows the plane: from Z 3 to 3.5 in XZ, from Y 2 to 2.5 in XY. A value
    // outside the enum draws nothing.
    const Case crosses[] = {{PlaneMode::XZ, 2, {2, 2, 3.5f}}, {PlaneMode::XY, 2, {2, 2.5f, 3}},
                            {static_cast<PlaneMode>(7), 0, {}}};
    for (const Case& c : crosses) {
        engine::DebugLines::Instance().Clear();
        DebugDrawingUtils::planeMode = c.mode;
        Debug().CrossXZ({2, 2, 3}, kRed, 1.0f);
        ASSERT_EQ(Lines().size(), c.lines);
        // The checks below index the first two lines, which do not exist for the unknown mode.
        if (c.lines == 0) continue;
        ExpectNear(Lines()[0].start, {1.5f, 2, 3}, "first line along X");
        ExpectNear(Lines()[0].end, {2.5f, 2, 3}, "first line along X");
        ExpectNear(Lines()[1].end, c.secondEnd, "second line");
    }
}

TEST_F(DebugDrawingUtilsTest, CylinderDrawsItsCirclesAndSidesAlongUpAndLeavesTheMatrixAtIdentity) {
    struct Case {
        glm::vec3 up;
        float height;
        size_t lines;
    };
    // Each circle has 40 segments, so 84 is 2 * 40 + 4. The up vectors are not all of unit length,
    // so the last case also shows that (2, 2, 2) does not stretch a height of 1.
    const Case cases[] = {{{0, 1, 0}, 0.0f, 40},   // no height: the bottom circle only
                          {{0, 1, 0}, 2.0f, 84},   // two circles and four sides
                          {{1, 0, 0}, 3.0f, 84},   // lying along X
                          {{2, 2, 2}, 1.0f, 84}};  // along the reference direction itself
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        engine::DebugLines::Instance().Clear();
        // If this scale leaked into the cylinder, its points would miss the radius and height
        // checks below.
        Debug().matrix = glm::mat4(2.0f);  // whatever it was before
        Debug().Cylinder({1, 2, 3}, c.up, c.height, 0.5f, kGreen);
        EXPECT_EQ(Debug().matrix, glm::mat4(1.0f));
        ASSERT_EQ(Lines().size(), c.lines);
        glm::vec3 axis = glm::normalize(c.up);
        for (const auto& s : Lines())
            for (const glm::vec3& p : {s.start, s.end}) {
                // The sum is not finite as soon as one coordinate is NaN or infinite, as could
                // come from normalizing a zero-length vector.
                ASSERT_TRUE(std::isfinite(p.x + p.y + p.z));
                glm::vec3 d = p - glm::vec3(1, 2, 3);
                // Splits the offset from the base centre into a part along the axis and a rest
                // across it. The rest must be as long as the radius, and the part along the axis
                // must lie between 0 and the height.
                float along = glm::dot(d, axis);
                EXPECT_NEAR(glm::length(d - along * axis), 0.5f, 1e-4f);  // on the mantle
                EXPECT_GT(along, -1e-4f);
                EXPECT_LT(along, c.height + 1e-4f);
            }
    }
}

TEST_F(DebugDrawingUtilsTest, PolygonsCloseTheirLoopAndNeedThreePoints) {
    const std::vector<glm::vec3> five = {{0, 0, 0}, {1, 0, 0}, {2, 0, 1}, {1, 0, 2}, {0, 0, 1}};
    for (size_t n = 0; n <= five.size(); ++n) {
        SCOPED_TRACE(n);
        engine::DebugLines::Instance().Clear();
        // Passes the first n points, so one list covers the sizes 0 to 5.
        Debug().DrawQuad(std::vector<glm::vec3>(five.begin(), five.begin() + static_cast<long>(n)), kRed);
        ASSERT_EQ(Lines().size(), n < 3 ? 0 : n);
        // Fewer than three points leave no lines, and back() on an empty list is undefined.
        if (n < 3) continue;
        ExpectNear(Lines().back().start, five[n - 1], "last side from the last point");
        ExpectNear(Lines().back().end, five[0], "back to the first");
    }
    engine::DebugLines::Instance().Clear();
    Debug().Triangle(kRed, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    ASSERT_EQ(Lines().size(), 3u);
    ExpectNear(Lines()[1].start, {1, 0, 0}, "second side");
    ExpectNear(Lines()[2].end, {0, 0, 0}, "closed");
}

TEST_F(DebugDrawingUtilsTest, DebugLinesLastTheirDurationAndGizmoLinesOneFrameInTheLastColourSet) {
    Debug().matrix = glm::translate(glm::mat4(1.0f), glm::vec3(0, 10, 0));
    // The matrix is applied when the line is added, so resetting it afterwards does not move the
    // line back.
    Debug().Line({0, 0, 0}, {1, 0, 0}, kRed);
    ExpectNear(Lines().front().start, {0, 10, 0}, "moved by the matrix");
    Debug().matrix = glm::mat4(1.0f);
    Frames(110);  // 1.83 s
    EXPECT_EQ(Lines().size(), 1u);
    // 110 + 12 frames at 60 per second come to 2.03 s, just past the default duration of 2 s.
    Frames(12);   // past 2 s
    EXPECT_TRUE(Lines().empty());

    DebugDrawingUtils& gizmos = DebugDrawingUtils::Gizmos();
    gizmos.Line({0, 0, 0}, {1, 0, 0}, kGreen);
    EXPECT_EQ(engine::Gizmos::color(), kGreen);
    gizmos.Triangle(kRed, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    // One line and three triangle sides. Each segment keeps the colour it was drawn with, although
    // the gizmo colour is a single setting that the triangle changes to red.
    ASSERT_EQ(Lines().size(), 4u);
    EXPECT_EQ(Lines()[0].color, kGreen);
    EXPECT_EQ(Lines()[3].color, kRed);
    EXPECT_EQ(engine::Gizmos::color(), kRed);
    Frame();
    Frame();
    EXPECT_TRUE(Lines().empty());
}
