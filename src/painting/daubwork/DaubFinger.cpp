/*
 * Reads a finger's position history as one stroke segment, giving points along it and its
 * end-to-end length; both methods test Up, so they agree on which segment is meant.
 */
#include "painting/daubwork/DaubFinger.h"

namespace plyfold {

glm::vec2 DaubFinger::GetSmoothScreenPosition(float t) const {
    if (Up) return ScreenPositionOldOld + (ScreenPosition - ScreenPositionOldOld) * t;
    const glm::vec2 p0 = ScreenPositionOldOldOld, p1 = ScreenPositionOldOld, p2 = ScreenPositionOld,
                    p3 = ScreenPosition;
    // Tangents are half the span between neighbouring positions; t = 0 gives exactly p1 and t = 1
    // exactly p2.
    const glm::vec2 m0 = (p2 - p0) * 0.5f, m1 = (p3 - p1) * 0.5f;
    const float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p1 + (t3 - 2 * t2 + t) * m0 + (t3 - t2) * m1 + (3 * t2 - 2 * t3) * p2;
}

float DaubFinger::SmoothScreenPositionDelta() const {
    if (Up) return glm::distance(ScreenPositionOldOld, ScreenPosition);
    return glm::distance(ScreenPositionOldOld, ScreenPositionOld);
}

}  // namespace plyfold
