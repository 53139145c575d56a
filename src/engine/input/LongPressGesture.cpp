/*
 * Recognises a hold by polling: the pointer callbacks only arm or fail the attempt, and the
 * per-frame check fires it.
 */
#include "engine/input/LongPressGesture.h"

#include <glm/geometric.hpp>

namespace engine {

void LongPressGesture::OnPointerAdded(const Held&) {
    if (state() == GestureState::Idle)
        SetState(GestureState::Possible);
    else if (state() == GestureState::Possible)
        SetState(GestureState::Failed);
}

void LongPressGesture::OnPointerMoved(const Held& pointer) {
    if (state() == GestureState::Possible && glm::distance(pointer.position, pointer.startPosition) > DpToPixels(slopDp))
        SetState(GestureState::Failed);
}

void LongPressGesture::OnFrame() {
    if (state() != GestureState::Possible || held().empty()) return;
    const Held& pointer = held().front();
    // With the default 0.5, a pointer down at 10.0 s is still waiting at 10.4 and fires in the
    // first frame from 10.5 on.
    if (Now() - pointer.startTime < timeToPress) return;
    position_ = pointer.position;
    SetState(GestureState::Recognized);
    Raise(LongPressed, *this);
}

}  // namespace engine
