#pragma once

#include "engine/core/EnumInfo.h"

#include <glm/vec2.hpp>

namespace engine {

// Where a pointer is in its life during the current frame.
enum class PointerPhase : int {
    Began = 0,       // went down this frame
    Moved = 1,       // held and moved since the previous frame
    Stationary = 2,  // held and still
    Ended = 3,       // lifted this frame
    Cancelled = 4,   // taken away this frame (input switched off); it is seen no more until it lifts
};

enum class PointerKind : int {
    Touch = 0,
    Mouse = 1,  // the primary mouse button acting as one finger
};

// One finger on the screen, or the mouse while its primary button is held. Positions are screen
// pixels with the origin at the bottom left, like every screen rectangle.
struct Pointer {
    // Touches take the lowest number no other pointer holds, so ids are small and reused once
    // their finger has lifted; the mouse is always MouseId.
    static constexpr int MouseId = -1;

    int id = 0;
    PointerKind kind = PointerKind::Touch;
    PointerPhase phase = PointerPhase::Began;
    glm::vec2 position{0};
    // Where it was at the previous frame (at the press for a pointer that began this frame).
    glm::vec2 previousPosition{0};
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    // 0 to 1; the mouse presses with 1.
    float pressure = 1;
    // Real time of the frame it went down in.
    double pressTime = 0;

    bool ended() const { return phase == PointerPhase::Ended || phase == PointerPhase::Cancelled; }
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::PointerPhase, Began, Moved, Stationary, Ended, Cancelled)
ENGINE_DESCRIBE_ENUM(engine::PointerKind, Touch, Mouse)
