/*
 * Turns a finger's outline into fill points in two steps: lay a centred grid over the outline's
 * bounding rectangle, then drop the points whose winding number is zero. The functions keep no
 * state, so the result depends on the outline and the spacing alone.
 */
#include "painting/PlyfoldLassoFill.h"

#include <algorithm>
#include <vector>
#include <cmath>
#include <cstddef>

namespace plyfold {

namespace {

// Positive when `p` lies left of the line from `a` to `b`.
float IsLeft(const glm::vec2& a, const glm::vec2& b, const glm::vec2& p) {
    // The cross product of a-to-b and a-to-p: for a (0, 0), b (0, 4) and p (-1, 2) it is 0 * 2 -
    // (-1) * 4 = 4, so p is on the left.
    return (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
}

}  // namespace

// Counts the edges that cross the point's height to its right, upward as +1 and downward as -1.
// For (2, 2) in the square (0, 0), (4, 0), (4, 4), (0, 4) only the upward edge at x = 4 counts,
// giving 1.
int PlyfoldLassoFill::WindingNumber(const glm::vec2& point, const std::vector<glm::vec2>& outline) {
    int winding = 0;
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2& a = outline[i];
        const glm::vec2& b = outline[(i + 1) % n];
        // An end point on the line belongs to the edge that starts at or below it and ends above
        // it, so a vertex shared by two edges is counted once.
        if (a.y <= point.y) {
            if (b.y > point.y && IsLeft(a, b, point) > 0) ++winding;
        } else if (b.y <= point.y && IsLeft(a, b, point) < 0) {
            --winding;
        }
    }
    return winding;
}

bool PlyfoldLassoFill::IsInside(const glm::vec2& point, const std::vector<glm::vec2>& outline) {
    return WindingNumber(point, outline) != 0;
}

std::vector<glm::vec2> PlyfoldLassoFill::GridPointsInside(const std::vector<glm::vec2>& outline, float fillSpacing) {
    std::vector<glm::vec2> points = GridPoints(outline, fillSpacing);
    std::erase_if(points, [&](const glm::vec2& p) { return !IsInside(p, outline); });
    return points;
}

std::vector<glm::vec2> PlyfoldLassoFill::GridPoints(const std::vector<glm::vec2>& outline, float fillSpacing) {
    std::vector<glm::vec2> points;
    // Written as a negated comparison so that a NaN spacing is turned away too.
    if (outline.empty() || !(fillSpacing > 0)) return points;
    glm::vec2 lo = outline.front();
    glm::vec2 hi = outline.front();
    for (const glm::vec2& p : outline) {
        lo = glm::vec2(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = glm::vec2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    const float inset = fillSpacing * 0.25f;
    lo += glm::vec2(inset);
    hi -= glm::vec2(inset);
    const float width = hi.x - lo.x;
    const float height = hi.y - lo.y;
    if (!(width > 0) || !(height > 0)) return points;

    // Rounding up makes the grid at least as wide as the shrunk rectangle, and centring shares the
    // excess between both sides. An outline from 0 to 100 at spacing 5 shrinks to 97.5, which
    // gives 20 columns and 21 points, from 0 to 100.
    const int columns = static_cast<int>(std::ceil(width / fillSpacing));
    const int rows = static_cast<int>(std::ceil(height / fillSpacing));
    const glm::vec2 centre = (lo + hi) * 0.5f;
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c) {
            const glm::vec2 p(centre.x - fillSpacing * static_cast<float>(columns) * 0.5f + fillSpacing * static_cast<float>(c),
                              centre.y - fillSpacing * static_cast<float>(rows) * 0.5f + fillSpacing * static_cast<float>(r));
            points.push_back(p);
        }
    }
    return points;
}

}  // namespace plyfold
