#pragma once

#include <glm/glm.hpp>

namespace plyfold {

// One pointer as the paint layer tracks it: the last four screen positions (newest first) give
// the smoothed stroke segment.
struct DaubFinger {
    static constexpr int kHoverIndex = -1337;
    static constexpr int kMouseIndex = -1;

    int Index = 0;
    float Pressure = 1.0f;
    bool Down = false;
    bool Up = false;
    float Age = 0.0f;
    glm::vec2 StartScreenPosition{0.0f};
    glm::vec2 ScreenPosition{0.0f};
    glm::vec2 ScreenPositionOld{0.0f};
    glm::vec2 ScreenPositionOldOld{0.0f};
    glm::vec2 ScreenPositionOldOldOld{0.0f};

    // The newest completed segment (old-old to old) as a Hermite curve through the four newest
    // positions; once the finger is up, the straight line from old-old to the last position.
    glm::vec2 GetSmoothScreenPosition(float t) const;
    // Straight distance between the ends of that segment.
    float SmoothScreenPositionDelta() const;
};

}  // namespace plyfold
