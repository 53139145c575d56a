#pragma once

#include "ui/AnchorPresets.h"
#include "ui/PivotPresets.h"

namespace engine {
class RectTransform;
}

namespace plyfold {

class RectTransformExtensions {
public:
    // Re-anchors the rectangle without changing its size or place. BottomStretch (and any value
    // outside the presets) changes no anchors.
    static void SetAnchor(engine::RectTransform& rect, AnchorPresets preset);
    // Sets the pivot to the preset's corner or edge; the position is not compensated.
    static void SetPivot(engine::RectTransform& rect, PivotPresets preset);
};

}  // namespace plyfold
