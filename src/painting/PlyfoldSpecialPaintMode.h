/*
 * Numbers the ways a special-paint slot can animate; PlyfoldSpecialPaintTarget looks up a mode's
 * keywords by these values and sends them to the shader as floats.
 */
#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// How one special-paint slot animates.
enum class PlyfoldSpecialPaintMode : int32_t {
    None = 0,
    TransitionSimple = 1,
    TransitionHorizontal = 2,
    TransitionVertical = 3,
    TransitionDistance = 4,
    TransitionClockwise = 5,
    Rainbow = 6,
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::PlyfoldSpecialPaintMode, None, TransitionSimple, TransitionHorizontal, TransitionVertical,
                     TransitionDistance, TransitionClockwise, Rainbow)
