#pragma once

#include "engine/core/EnumInfo.h"

namespace plyfold {

// Where a rectangle is anchored in its parent (the misspelt BottonCenter is the authored name).
enum class AnchorPresets {
    TopLeft = 0, TopCenter = 1, TopRight = 2, MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    BottomLeft = 6, BottonCenter = 7, BottomRight = 8, BottomStretch = 9, VertStretchLeft = 10,
    VertStretchRight = 11, VertStretchCenter = 12, HorStretchTop = 13, HorStretchMiddle = 14,
    HorStretchBottom = 15, StretchAll = 16,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::AnchorPresets, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight,
                     BottomLeft, BottonCenter, BottomRight, BottomStretch, VertStretchLeft, VertStretchRight,
                     VertStretchCenter, HorStretchTop, HorStretchMiddle, HorStretchBottom, StretchAll)
