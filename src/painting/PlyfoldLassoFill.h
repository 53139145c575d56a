#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace plyfold {

// The screen geometry of the lasso fill: which points of a regular grid lie inside the outline a
// finger drew. Kept apart from the hit screen so that it can be reasoned about without a model.
class PlyfoldLassoFill {
public:
    // The grid points (row by row, bottom to top, each row left to right) inside the closed
    // outline through `outline`. The grid spans the outline's bounding rectangle shrunk by a quarter
    // spacing on each side, `fillSpacing` pixels apart. No points when the spacing is not positive,
    // the outline is empty or its shrunk rectangle has no area.
    static std::vector<glm::vec2> GridPointsInside(const std::vector<glm::vec2>& outline, float fillSpacing);

    // Every grid point the fill tests, inside the outline or not, in the same order.
    static std::vector<glm::vec2> GridPoints(const std::vector<glm::vec2>& outline, float fillSpacing);

    // Non-zero winding test of `point` against the closed polygon `outline` (last point joined to the
    // first), so that both loops of a figure-eight count as inside.
    static bool IsInside(const glm::vec2& point, const std::vector<glm::vec2>& outline);

    // The winding number itself.
    static int WindingNumber(const glm::vec2& point, const std::vector<glm::vec2>& outline);
};

}  // namespace plyfold
