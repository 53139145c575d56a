/*
 * Names nine pivot positions, row by row from the top left, and describes them to the engine.
 */
#pragma once

#include "engine/core/EnumInfo.h"

namespace plyfold {

// The value is row * 3 + column: MiddleRight is 1 * 3 + 2 = 5.
enum class PivotPresets {
    TopLeft = 0, TopCenter = 1, TopRight = 2, MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    BottomLeft = 6, BottomCenter = 7, BottomRight = 8,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::PivotPresets, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight,
                     BottomLeft, BottomCenter, BottomRight)
