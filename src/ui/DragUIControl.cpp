/*
 * Turns pointer events on the drag area into position reports on onDrag. Initialize hooks the
 * handlers once, OnBeginDrag records the starting point, OnDrag works from the last recorded
 * point, and OnPointerUp ends the drag. Teardown removes the hooks again.
 */
#include "ui/DragUIControl.h"

#include "engine/rx/Disposable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventTrigger.h"

namespace plyfold {

void DragUIControl::Initialize() {
    if (initilialized_) return;
    // Set before the image check, so dragAreaImage must be assigned before the first call; a later
    // call does nothing.
    initilialized_ = true;
    if (!dragAreaImage) return;
    dragAreaTransform = dragAreaImage->GetComponent<engine::RectTransform>();
    auto* trigger = dragAreaImage->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = dragAreaImage->AddComponent<engine::EventTrigger>();
    // The removal below runs at teardown, when the trigger may already be destroyed; the Ref lets
    // it skip that case.
    engine::Ref<engine::EventTrigger> ref = trigger;
    auto hook = [&](engine::EventTrigger::Type type, void (DragUIControl::*handler)(engine::PointerEventData&)) {
        auto token = trigger->On(type).Add([this, handler](engine::PointerEventData& e) { (this->*handler)(e); });
        disposable_->Add(engine::rx::Disposable([ref, type, token] {
            if (ref) ref->On(type).Remove(token);
        }));
    };
    hook(engine::EventTrigger::Type::PointerUp, &DragUIControl::OnPointerUp);
    hook(engine::EventTrigger::Type::BeginDrag, &DragUIControl::OnBeginDrag);
    hook(engine::EventTrigger::Type::Drag, &DragUIControl::OnDrag);
}

void DragUIControl::OnPointerUp(engine::PointerEventData&) {
    dragging = false;
    if (!dragAreaTransform) return;
    dragAreaTransform->set_offsetMin({0, 0});
    dragAreaTransform->set_offsetMax({0, 0});
}

void DragUIControl::OnBeginDrag(engine::PointerEventData& e) {
    lastMousePosition_ = e.position;
    dragging = true;
    if (!dragAreaTransform) return;
    dragAreaTransform->set_offsetMin({-300, -300});
    dragAreaTransform->set_offsetMax({300, 300});
}

void DragUIControl::OnDrag(engine::PointerEventData& e) {
    if (!dragging) return;
    glm::vec2 delta = e.position - lastMousePosition_;
    if (engine::RectTransform* control = uiControlTransform.get()) {
        // With the control at (10, 20) and the pointer moving from (5, 5) to (8, 9), the delta is
        // (3, 4) and (13, 24) is reported. The control itself is not moved here.
        glm::vec3 p = control->transform().position();
        onDrag.OnNext(glm::vec2(p.x, p.y) + delta);
    }
    if (updateSelfPosition) transform().Translate({delta.x, delta.y, 0}, true);
    // Stored after each step, so the next delta holds only the new movement and not the whole
    // drag.
    lastMousePosition_ = e.position;
}

void DragUIControl::Teardown() {
    // The handlers capture this, so they are taken off the trigger here. The reset makes a second
    // call do nothing.
    if (disposable_) disposable_->Dispose();
    disposable_.reset();
}

}  // namespace plyfold
