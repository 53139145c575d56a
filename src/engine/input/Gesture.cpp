#include "engine/input/Gesture.h"

#include "engine/input/InputManager.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

bool Gesture::HoldsPointer(int id) const {
    return std::any_of(held_.begin(), held_.end(), [id](const Held& h) { return h.id == id; });
}

Gesture::Held* Gesture::Find(int id) {
    for (auto& h : held_)
        if (h.id == id) return &h;
    return nullptr;
}

void Gesture::Cancel() {
    if (held_.empty() && (state_ == GestureState::Idle || state_ == GestureState::Cancelled)) return;
    held_.clear();
    state_ = GestureState::Cancelled;
}

float Gesture::DpToPixels(float dp) {
    float dpi = Screen::dpi();
    return dpi > 0 ? dp * dpi / 160.0f : dp;
}

glm::vec2 Gesture::Centroid() const {
    glm::vec2 sum{0};
    for (const auto& h : held_) sum += h.position;
    return held_.empty() ? sum : sum / static_cast<float>(held_.size());
}

double Gesture::Now() const {
    auto* input = InputManager::CurrentOrNull();
    return input ? input->frameTime() : 0.0;
}

void Gesture::OnEnabled() {
    ComeToRest();
    if (auto* input = InputManager::CurrentOrNull()) input->AddGesture(this);
}

void Gesture::OnDisabled() {
    Cancel();
    if (auto* input = InputManager::CurrentOrNull()) input->RemoveGesture(this);
}

void Gesture::AddPointer(const Pointer& pointer) {
    if (HoldsPointer(pointer.id)) return;
    // The last gesture ended earlier in this pass: the new pointer starts the next one.
    if (held_.empty()) ComeToRest();
    held_.push_back({pointer.id, pointer.position, pointer.pressPosition, Now()});
    OnPointerAdded(held_.back());
}

void Gesture::UpdatePointer(const Pointer& pointer) {
    Held* h = Find(pointer.id);
    if (!h || h->position == pointer.position) return;
    h->position = pointer.position;
    OnPointerMoved(*h);
}

void Gesture::FlushPointer(const Pointer& pointer) {
    if (!HoldsPointer(pointer.id)) return;
    UpdatePointer(pointer);
    OnFlush();
}

void Gesture::RemovePointer(const Pointer& pointer, bool cancelled) {
    Held* h = Find(pointer.id);
    if (!h) return;
    if (cancelled) {
        Cancel();
        return;
    }
    h->position = pointer.position;
    OnPointerReleased(*h);
    // The handler may have cancelled the gesture (switched input off, disabled it).
    auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& x) { return x.id == pointer.id; });
    if (it == held_.end()) return;
    held_.erase(it);
    if (!held_.empty()) return;
    if (state_ == GestureState::Began || state_ == GestureState::Changed)
        state_ = GestureState::Ended;
    else if (state_ == GestureState::Possible)
        state_ = GestureState::Failed;
}

void Gesture::FrameUpdate() {
    if (!held_.empty()) OnFrame();
}

void Gesture::ComeToRest() {
    if (!held_.empty() || state_ == GestureState::Idle) return;
    state_ = GestureState::Idle;
    OnReset();
}

void Gesture::RaiseGuarded(const std::function<void()>& raise) {
    World::Guard("gesture event", this, raise);
}

}  // namespace engine
