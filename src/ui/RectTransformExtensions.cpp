/*
 * Turns preset values into anchors and pivots written straight to a rectangle. Anchors come from a
 * switch, pivots from a table indexed by the enum's number. In both, x runs from 0 at the left to
 * 1 at the right and y from 0 at the bottom to 1 at the top.
 */
#include "ui/RectTransformExtensions.h"

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace plyfold {

namespace {

// Returns false for a preset without a case and leaves min and max unwritten, so the caller must
// test the result before using them.
bool AnchorsOf(AnchorPresets preset, glm::vec2& min, glm::vec2& max) {
    using A = AnchorPresets;
    auto set = [&](glm::vec2 lo, glm::vec2 hi) {
        min = lo;
        max = hi;
        return true;
    };
    switch (preset) {
        case A::TopLeft: return set({0, 1}, {0, 1});
        case A::TopCenter: return set({0.5f, 1}, {0.5f, 1});
        case A::TopRight: return set({1, 1}, {1, 1});
        case A::MiddleLeft: return set({0, 0.5f}, {0, 0.5f});
        case A::MiddleCenter: return set({0.5f, 0.5f}, {0.5f, 0.5f});
        case A::MiddleRight: return set({1, 0.5f}, {1, 0.5f});
        case A::BottomLeft: return set({0, 0}, {0, 0});
        case A::BottonCenter: return set({0.5f, 0}, {0.5f, 0});
        case A::BottomRight: return set({1, 0}, {1, 0});
        case A::VertStretchLeft: return set({0, 0}, {0, 1});
        case A::VertStretchRight: return set({1, 0}, {1, 1});
        case A::VertStretchCenter: return set({0.5f, 0}, {0.5f, 1});
        case A::HorStretchTop: return set({0, 1}, {1, 1});
        case A::HorStretchMiddle: return set({0, 0.5f}, {1, 0.5f});
        case A::HorStretchBottom: return set({0, 0}, {1, 0});
        case A::StretchAll: return set({0, 0}, {1, 1});
        default: return false;
    }
}

}  // namespace

void RectTransformExtensions::SetAnchor(engine::RectTransform& rect, AnchorPresets preset) {
    // Size and local position are read before the anchors change, since new anchors can alter
    // both.
    engine::Rect r = rect.rect();
    glm::vec3 local = rect.transform().localPosition();
    glm::vec2 min, max;
    if (AnchorsOf(preset, min, max)) {
        rect.set_anchorMin(min);
        rect.set_anchorMax(max);
    }
    rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, r.width);
    rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, r.height);
    // Restored last, because the anchor and size writes above can move the rectangle.
    rect.transform().set_localPosition(local);
}

void RectTransformExtensions::SetPivot(engine::RectTransform& rect, PivotPresets preset) {
    // The order must match the numbering of PivotPresets: top row, middle row, bottom row, each
    // from left to right. Value 5 gives {1, 0.5}, the middle of the right edge.
    static constexpr glm::vec2 kPivots[] = {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {0.5f, 0.5f},
                                            {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};
    int i = static_cast<int>(preset);
    if (i < 0 || i > 8) return;
    rect.set_pivot(kPivots[i]);
}

}  // namespace plyfold
