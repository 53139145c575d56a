#include "engine/input/PressGesture.h"

namespace engine {

void PressGesture::OnPointerAdded(const Held&) {
    if (state() != GestureState::Idle) return;
    SetState(GestureState::Possible);
    pending_ = true;
}

void PressGesture::OnFrame() {
    // Fired after the frame's raw input, so that fingers landing together count together.
    if (!pending_) return;
    pending_ = false;
    count_ = activePointerCount();
    position_ = Centroid();
    SetState(GestureState::Recognized);
    Raise(Pressed, *this);
}

}  // namespace engine
