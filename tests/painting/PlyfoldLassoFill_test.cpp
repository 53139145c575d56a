#include "painting/PlyfoldLassoFill.h"

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include <vector>

using plyfold::PlyfoldLassoFill;

namespace {

std::vector<glm::vec2> Rectangle(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// One stroke that crosses itself at the origin: two triangular loops run in opposite senses, so
// their winding numbers have opposite signs.
std::vector<glm::vec2> FigureEight() {
    return {{100, 50}, {100, -50}, {-100, 50}, {-100, -50}};
}

}  // namespace

TEST(PlyfoldLassoFill, BothLoopsOfAFigureEightAreInside) {
    const auto outline = FigureEight();
    EXPECT_NE(PlyfoldLassoFill::WindingNumber({80, 0}, outline), 0);
    EXPECT_NE(PlyfoldLassoFill::WindingNumber({-80, 0}, outline), 0);
    EXPECT_EQ(PlyfoldLassoFill::WindingNumber({80, 0}, outline), -PlyfoldLassoFill::WindingNumber({-80, 0}, outline));
    EXPECT_FALSE(PlyfoldLassoFill::IsInside({0, 30}, outline));   // between the loops, above the crossing
    EXPECT_FALSE(PlyfoldLassoFill::IsInside({150, 0}, outline));  // outside both

    // The fill covers both loops: grid points on each side, none above the crossing point.
    const auto points = PlyfoldLassoFill::GridPointsInside(outline, 5);
    int left = 0;
    int right = 0;
    for (const glm::vec2& p : points) {
        if (p.x < 0) ++left;
        if (p.x > 0) ++right;
        EXPECT_TRUE(PlyfoldLassoFill::IsInside(p, outline));
    }
    // Each loop covers 5000 square pixels: about 200 points at a spacing of 5.
    EXPECT_GT(left, 180);
    EXPECT_GT(right, 180);
}

TEST(PlyfoldLassoFill, ATwiceDrawnLoopCountsTwiceAndStaysInside) {
    auto outline = Rectangle(0, 0, 10, 10);
    const auto again = outline;
    outline.insert(outline.end(), again.begin(), again.end());
    EXPECT_EQ(PlyfoldLassoFill::WindingNumber({5, 5}, outline), 2);
    EXPECT_TRUE(PlyfoldLassoFill::IsInside({5, 5}, outline));
}

TEST(PlyfoldLassoFill, GridMatchesTheWorkedExample) {
    // A 100 x 50 outline box with spacing 5 shrinks to 97.5 x 47.5: 20 columns and 10 rows, so
    // 21 x 11 points are tested, and for a rectangle all of them lie inside.
    const auto points = PlyfoldLassoFill::GridPoints(Rectangle(0, 0, 100, 50), 5);
    ASSERT_EQ(points.size(), 21u * 11u);
    // Centred on the box: x from 50 - 50 to 50 + 50, y from 25 - 25 to 25 + 25, row by row.
    EXPECT_FLOAT_EQ(points.front().x, 0.0f);
    EXPECT_FLOAT_EQ(points.front().y, 0.0f);
    EXPECT_FLOAT_EQ(points[1].x, 5.0f);
    EXPECT_FLOAT_EQ(points.back().x, 100.0f);
    EXPECT_FLOAT_EQ(points.back().y, 50.0f);
    // Of those, the grid points strictly inside the box are filled.
    const auto inside = PlyfoldLassoFill::GridPointsInside(Rectangle(0, 0, 100, 50), 5);
    EXPECT_GE(inside.size(), 19u * 9u);
    EXPECT_LE(inside.size(), 21u * 11u);
}

TEST(PlyfoldLassoFill, DegenerateOutlinesAndSpacingsFillNothing) {
    struct Case {
        const char* what;
        std::vector<glm::vec2> outline;
        float spacing;
    };
    const Case cases[] = {
        {"straight line", {{0, 10}, {100, 10}, {50, 10}}, 5},
        {"no points", {}, 5},
        {"one point", {{3, 3}}, 5},
        {"zero spacing", Rectangle(0, 0, 100, 100), 0},
        {"negative spacing", Rectangle(0, 0, 100, 100), -5},
        {"box thinner than the inset", Rectangle(0, 0, 100, 1), 5},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(PlyfoldLassoFill::GridPoints(c.outline, c.spacing).empty()) << c.what;
        EXPECT_TRUE(PlyfoldLassoFill::GridPointsInside(c.outline, c.spacing).empty()) << c.what;
    }
}

TEST(PlyfoldLassoFill, AVertexOnThePointsLineIsCountedOnce) {
    // A diamond whose left and right vertices lie on the line y = 0 through the test points.
    const std::vector<glm::vec2> diamond = {{0, -10}, {10, 0}, {0, 10}, {-10, 0}};
    EXPECT_TRUE(PlyfoldLassoFill::IsInside({0, 0}, diamond));
    EXPECT_FALSE(PlyfoldLassoFill::IsInside({-20, 0}, diamond));
    EXPECT_FALSE(PlyfoldLassoFill::IsInside({20, 0}, diamond));
}
