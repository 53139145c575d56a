#pragma once

#include "engine/core/EnumInfo.h"

namespace engine {

// Where a text sits in its box: vertical position first, then horizontal.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                     LowerLeft, LowerCenter, LowerRight)
