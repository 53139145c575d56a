#include "engine/input/TapGesture.h"

#include <glm/geometric.hpp>

namespace engine {

void TapGesture::OnPointerAdded(const Held&) {
    if (state() == GestureState::Idle)
        SetState(GestureState::Possible);
    else if (state() == GestureState::Possible)
        SetState(GestureState::Failed);  // a second finger: a pinch or a two-finger touch, not a tap
}

void TapGesture::OnPointerMoved(const Held& pointer) {
    if (state() == GestureState::Possible && glm::distance(pointer.position, pointer.startPosition) > DpToPixels(slopDp))
        SetState(GestureState::Failed);
}

void TapGesture::OnPointerReleased(const Held& pointer) {
    if (state() != GestureState::Possible) return;
    if (Now() - pointer.startTime > timeLimit) {
        SetState(GestureState::Failed);
        return;
    }
    position_ = pointer.position;
    SetState(GestureState::Recognized);
    Raise(Tapped, *this);
}

void TapGesture::OnFrame() {
    // Held past the limit: no tap, whatever comes next.
    if (state() == GestureState::Possible && !held().empty() && Now() - held().front().startTime > timeLimit)
        SetState(GestureState::Failed);
}

}  // namespace engine
