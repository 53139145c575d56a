/*
 * Turns a button's pointer events into a repeating timer. A press arms it, Update() counts game
 * time and runs the ticks that are due, and each tick either raises the click and shortens the
 * interval, or cancels and puts the interval back to 0.5.
 */
#include "ui/ButtonOnHoldAsClick.h"

#include "engine/input/InputManager.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace plyfold {

void ButtonOnHoldAsClick::Start() {
    button_ = GetComponent<engine::Button>();
    if (!button_) return;
    auto* trigger = button_->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = button_->AddComponent<engine::EventTrigger>();
    engine::Ref<engine::EventTrigger> ref = trigger;
    auto up = trigger->On(engine::EventTrigger::Type::PointerUp).Add([this](engine::PointerEventData&) { Cancel(); });
    auto down =
        trigger->On(engine::EventTrigger::Type::PointerDown).Add([this](engine::PointerEventData&) { StartTimer(); });
    // The listeners capture this component, so teardown must take them off a trigger that is still
    // there.
    triggerHooks_ = engine::rx::Disposable([ref, up, down] {
        if (!ref) return;
        ref->On(engine::EventTrigger::Type::PointerUp).Remove(up);
        ref->On(engine::EventTrigger::Type::PointerDown).Remove(down);
    });
}

void ButtonOnHoldAsClick::Teardown() { triggerHooks_.Dispose(); }

void ButtonOnHoldAsClick::StartTimer() {
    waiting_ = true;
    elapsed_ = 0;
}

void ButtonOnHoldAsClick::Update() {
    if (!waiting_) return;
    elapsed_ += engine::Time::deltaTime();
    // One long frame can hold several ticks: 1.0 s after the press gives clicks for 0.5 and 0.9
    // and carries 0.1 over. The small margin keeps rounding from delaying a due tick by a frame;
    // waiting_ is tested again because a tick may cancel.
    while (waiting_ && elapsed_ + 1e-9 >= triggerUpgradeInterval) {
        elapsed_ -= triggerUpgradeInterval;
        OnTimer();
    }
}

// Asked at every tick, since the button can be disabled or the last pointer can go in the middle
// of a hold.
bool ButtonOnHoldAsClick::CanRepeat() const {
    engine::Button* b = button_.get();
    if (!b || !b->enabled() || !b->interactable() || !b->IsInteractable()) return false;
    if (!engine::CanvasGroup::IsInteractable(b->gameObject())) return false;
    engine::Graphic* g = b->targetGraphic();
    if (!g || !g->raycastTarget()) return false;
    engine::InputManager* input = engine::InputManager::CurrentOrNull();
    return input && input->pointerCount() > 0;
}

void ButtonOnHoldAsClick::OnTimer() {
    if (!CanRepeat()) {
        Cancel();
        return;
    }
    button_->onClick.Raise();
    triggerUpgradeInterval = std::max(0.1f, triggerUpgradeInterval - 0.1f);
}

void ButtonOnHoldAsClick::Cancel() {
    waiting_ = false;
    triggerUpgradeInterval = 0.5f;
}

}  // namespace plyfold
