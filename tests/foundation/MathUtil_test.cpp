/*
 * Tests vector and scalar helpers: validity checks, tolerant comparison, rounding, rotation,
 * points on circles and nearest-value search. Most expected values can be worked out by hand, and
 * the comments give the steps. Angles are in degrees, and circles lie in the xz plane at the
 * height of their centre. Exact comparison is used where a result must be exact, such as the zero
 * vector from Normalize, and ExpectNear where trigonometry leaves small errors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Exception.h"
#include "foundation/MathUtil.h"
#include "foundation/VectorExtensions.h"

using plyfold::MathUtil;
using plyfold::VectorExtensions;

namespace {

// A tolerance of 0 turns this into an exact comparison, which the rounding test relies on.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace

TEST(VectorExtensions, ValidityChecks) {
    struct Case {
        glm::vec3 v;
        bool infinity, nan;
    };
    for (const Case& c : {Case{{1, 2, 3}, false, false}, Case{{kInf, 0, 0}, true, false},
                          Case{{0, -kInf, 0}, true, false}, Case{{0, 0, kNaN}, false, true},
                          Case{{kNaN, kInf, 0}, true, true}}) {
        // The two checks are independent: the last case holds both a NaN and an infinity, and both
        // must report true.
        EXPECT_EQ(VectorExtensions::IsInfinity(c.v), c.infinity);
        EXPECT_EQ(VectorExtensions::IsNaN(c.v), c.nan);
        EXPECT_EQ(VectorExtensions::IsValid(c.v), !c.infinity && !c.nan);
    }
}

TEST(VectorExtensions, ToleranceIsStrictAndConversionsKeepTheGroundPlane) {
    EXPECT_FALSE(VectorExtensions::AlmostEqual({0, 0, 0}, {0.01f, 0, 0}));
    // The distance is about 0.0085 and passes, though the two differences add up to 0.012.
    EXPECT_TRUE(VectorExtensions::AlmostEqual({0, 0, 0}, {0.006f, 0.006f, 0}));
    EXPECT_EQ(VectorExtensions::xz({1, 2, 3}), glm::vec2(1, 3));
    EXPECT_EQ(VectorExtensions::Grounded({1, 2, 3}), glm::vec3(1, 0, 3));
    EXPECT_EQ(VectorExtensions::Grounded({1, 2, 3}, 5), glm::vec3(1, 5, 3));
    EXPECT_EQ(VectorExtensions::ToVector3XZ({4, 5}, 1), glm::vec3(4, 1, 5));
    EXPECT_EQ(VectorExtensions::Divide({4, 9, 1}, {2, 3, 4}), glm::vec3(2, 3, 0.25f));
}

TEST(VectorExtensions, RotateAroundTurnsAboutAnAxisThroughAPoint) {
    // 90 degrees about +y through (1, 0, 0): the offset +x turns towards -z.
    ExpectNear(VectorExtensions::RotateAround({2, 0, 0}, 90, {0, 1, 0}, {1, 0, 0}), {1, 0, -1});
    // The axis has length 3, so it must be normalised first. The offset (1, 5, 0) turns into (-1,
    // 5, 0), and adding the pivot gives (0, 5, 0).
    ExpectNear(VectorExtensions::RotateAround({2, 5, 0}, 180, {0, 3, 0}, {1, 0, 0}), {0, 5, 0});
    // A zero axis has no direction: nothing turns.
    ExpectNear(VectorExtensions::RotateAround({2, 5, 0}, 45, {0, 0, 0}, {1, 0, 0}), {2, 5, 0});
}

TEST(MathUtil, ScalarHelpers) {
    EXPECT_TRUE(MathUtil::AlmostEqual(1.0f, 1.005f));
    EXPECT_FALSE(MathUtil::AlmostEqual(1.0f, 1.02f));
    EXPECT_TRUE(MathUtil::AlmostEqual(1.0, 1.0 + 0.0099));
    EXPECT_FALSE(MathUtil::AlmostEqual(1.0, 1.01));
    // 2.0, 2.5 and 0.5 are exact in binary, so the difference equals the tolerance without
    // rounding noise.
    EXPECT_FALSE(MathUtil::AlmostEqual(2.0, 2.5, 0.5));  // strict
    EXPECT_TRUE(MathUtil::AlmostEqual(glm::vec2(1, 1), glm::vec2(1.005f, 0.995f)));
    EXPECT_FALSE(MathUtil::AlmostEqual(glm::vec2(1, 1), glm::vec2(1.005f, 1.5f)));

    // The quotient is cut toward zero, not rounded: 7.9 / 2 = 3.95 becomes 3, giving 6 where the
    // nearest multiple would be 8. The negative case mirrors it.
    EXPECT_FLOAT_EQ(MathUtil::RoundToNearest(7.9f, 2), 6);
    EXPECT_FLOAT_EQ(MathUtil::RoundToNearest(-7.9f, 2), -6);
    EXPECT_FLOAT_EQ(MathUtil::RoundToNearest(0.75f, 0.25f), 0.75f);
    EXPECT_EQ(MathUtil::AtLeast(3, 5), 5);
    EXPECT_EQ(MathUtil::AtLeast(5.5f, 3.0f), 5.5f);
    // Only x and z count: 3 and 4 give 5, whatever the heights 10 and -4.
    EXPECT_FLOAT_EQ(MathUtil::DistanceIgnoreY({0, 10, 0}, {3, -4, 4}), 5);
    EXPECT_EQ(MathUtil::Vector3IgnoreY({1, 2, 3}), glm::vec3(1, 0, 3));
    // With a second vector, its y replaces the one that is dropped.
    EXPECT_EQ(MathUtil::Vector3IgnoreY({1, 2, 3}, {9, 8, 7}), glm::vec3(1, 8, 3));
}

TEST(MathUtil, NormalizeGivesZeroForTinyVectors) {
    ExpectNear(MathUtil::Normalize({3, 0, 4}), {0.6f, 0, 0.8f});
    // The length is not zero, yet too small for a reliable direction, so it is treated like the
    // zero vector.
    EXPECT_EQ(MathUtil::Normalize({0.000005f, 0, 0}), glm::vec3(0));
    EXPECT_EQ(MathUtil::Normalize({0, 0, 0}), glm::vec3(0));
}

TEST(MathUtil, RoundSendsHalvesToTheEvenNeighbour) {
    // 0.125 and 0.375 are exact in binary, so they are true halves at two decimals: 12.5 goes to
    // 12 and 37.5 to 38.
    ExpectNear(MathUtil::Round({0.125f, 0.375f, 1}, 2), {0.12f, 0.38f, 1}, 0);
    ExpectNear(MathUtil::Round({2.5f, -2.5f, 3.5f}, 0), {2, -2, 4}, 0);
    ExpectNear(MathUtil::Round({1.23456f, 0, 0}, 3), {1.235f, 0, 0}, 0);
    EXPECT_THROW(MathUtil::Round({1, 1, 1}, 16), engine::ArgumentException);
    EXPECT_THROW(MathUtil::Round({1, 1, 1}, -1), engine::ArgumentException);
}

TEST(MathUtil, PointsOnCirclesAndArcs) {
    auto circle = MathUtil::GetPointsInCircle({0, 0, 0}, 1, 4);
    ASSERT_EQ(circle.size(), 4u);
    ExpectNear(circle[0], {1, 0, 0});
    ExpectNear(circle[1], {0, 0, 1});
    ExpectNear(circle[2], {-1, 0, 0});
    ExpectNear(circle[3], {0, 0, -1});
    auto raised = MathUtil::GetPointsInCircle({5, 2, 5}, 2, 2);
    ExpectNear(raised[0], {7, 2, 5});
    ExpectNear(raised[1], {3, 2, 5});
    // No points is a valid request, while a negative count throws.
    EXPECT_TRUE(MathUtil::GetPointsInCircle({0, 0, 0}, 1, 0).empty());
    EXPECT_THROW(MathUtil::GetPointsInCircle({0, 0, 0}, 1, -1), engine::ArgumentException);

    // The step is (180 - 90) / 2 = 45 degrees, so the points lie at 90 and 135. The end angle
    // itself is not reached.
    auto arc = MathUtil::GetPointsInArc({0, 0, 0}, 1, 2, 90, 180);
    ASSERT_EQ(arc.size(), 2u);
    ExpectNear(arc[0], {0, 0, 1});
    ExpectNear(arc[1], {-std::sqrt(0.5f), 0, std::sqrt(0.5f)});
    EXPECT_THROW(MathUtil::GetPointsInArc({0, 0, 0}, 1, -2, 0, 90), engine::ArgumentException);
}

TEST(MathUtil, RotateAroundPivotAppliesZThenXThenY) {
    // The offset from the pivot is (1, 0, 0); 90 degrees about y turn it to (0, 0, -1), and adding
    // the pivot gives (1, 0, -1).
    ExpectNear(MathUtil::RotateAroundPivot({2, 0, 0}, {1, 0, 0}, {0, 90, 0}), {1, 0, -1});
    ExpectNear(MathUtil::RotateAroundPivot({0, 1, 0}, {0, 0, 0}, {90, 0, 0}), {0, 0, 1});
    // z first (x axis turns to y), then y: a yaw does not move a point on the y axis.
    ExpectNear(MathUtil::RotateAroundPivot({1, 0, 0}, {0, 0, 0}, {0, 90, 90}), {0, 1, 0});
    // z then x gives (0, 0, 1); x then z would give (0, 1, 0).
    ExpectNear(MathUtil::RotateAroundPivot({1, 0, 0}, {0, 0, 0}, {90, 0, 90}), {0, 0, 1});
}

TEST(MathUtil, GetNearestKeepsTheFirstOfEqualDifferencesAndSkipsNaN) {
    const std::vector<float> values{5, 3, 3, 9};
    auto diff = [](float target, float v) { return std::fabs(target - v); };
    // The result is an index, not a value. The differences are 3, 1, 1 and 7, so the first 3 wins,
    // at index 1.
    EXPECT_EQ(MathUtil::GetNearest(2.0f, values, diff), 1);
    EXPECT_EQ(MathUtil::GetNearest(2.0f, std::vector<float>{}, diff), -1);
    EXPECT_EQ(MathUtil::GetNearest(0.0f, std::vector<float>{kNaN, 4, kNaN}, diff), 1);
    // An infinite difference counts as no match, just like NaN, so the result is the same -1 as
    // for an empty list.
    EXPECT_EQ(MathUtil::GetNearest(0.0f, std::vector<float>{kInf, kNaN}, diff), -1);
}
