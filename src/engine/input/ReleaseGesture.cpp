/*
 * Tallies the lifts of a frame and reports them with the last one.
 */
#include "engine/input/ReleaseGesture.h"

namespace engine {

void ReleaseGesture::OnPointerAdded(const Held&) {
    if (state() == GestureState::Idle) SetState(GestureState::Possible);
}

void ReleaseGesture::OnPointerReleased(const Held& pointer) {
    ++liftedThisFrame_;
    // The lifting pointer still counts as active here, so 1 means it is the last.
    if (activePointerCount() > 1 || state() != GestureState::Possible) return;
    count_ = liftedThisFrame_;
    position_ = pointer.position;
    SetState(GestureState::Recognized);
    Raise(Released, *this);
}

}  // namespace engine
