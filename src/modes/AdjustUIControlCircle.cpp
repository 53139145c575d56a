/*
 * Turns the drag of a handle around a ring into a rotation and a scale factor. OnCreated records
 * the rest layout and wires the pointer events; OnBeginDrag stores the starting values, OnDrag
 * publishes from them, and OnPointerUp puts the layout back. The last accepted scale and rotation
 * outlive the drag, so the next one continues from them although the handle has returned to its
 * rest position.
 */
#include "modes/AdjustUIControlCircle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/EventTrigger.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plyfold {

namespace {
// A larger touch area while dragging, so the finger does not slip off the handle.
constexpr glm::vec2 kDragAreaSize{600.0f, 600.0f};
// Radial movement over which the scale ramps up to full sensitivity.
constexpr float kRampLength = 50.0f;
}  // namespace

// The result lies between -180 and 180: (1, 0) gives -90 and (-1, 0) gives 90. The zero vector has
// no direction and is answered with 0.
float AdjustUIControlCircle::SignedAngleFromUp(glm::vec2 v) {
    if (v.x == 0.0f && v.y == 0.0f) return 0.0f;
    // atan2 of (cross, dot) with up = (0, 1): cross = -v.x, dot = v.y.
    return std::atan2(-v.x, v.y) * 180.0f / std::numbers::pi_v<float>;
}

void AdjustUIControlCircle::OnCreated() {
    engine::RectTransform* handle = transformButtonArea.get();
    if (handle) {
        // Taken before any drag changes them, since OnPointerUp restores these values and OnDrag
        // measures the radius against origPos.
        origPos = handle->anchoredPosition();
        origDragAreaSize = handle->sizeDelta();
    }
    if (engine::RectTransform* ring = sizeImageTransform.get()) origSizeDelta = ring->sizeDelta();
    if (!handle) return;
    auto* trigger = handle->gameObject()->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = handle->gameObject()->AddComponent<engine::EventTrigger>();
    engine::Ref<AdjustUIControlCircle> self(this);
    engine::Ref<engine::EventTrigger> ref(trigger);
    using Type = engine::EventTrigger::Type;
    const auto up = trigger->On(Type::PointerUp).Add([self](engine::PointerEventData&) {
        if (self) self->OnPointerUp();
    });
    const auto begin = trigger->On(Type::BeginDrag).Add([self](engine::PointerEventData& e) {
        if (self && self->transformButtonArea) {
            auto* parent = self->transformButtonArea->transform().parent();
            const glm::vec3 local = parent ? parent->InverseTransformPoint(glm::vec3(e.position, 0.0f)) : glm::vec3(e.position, 0.0f);
            self->OnBeginDrag(glm::vec2(local));
        }
    });
    const auto drag = trigger->On(Type::Drag).Add([self](engine::PointerEventData& e) {
        if (self && self->transformButtonArea) {
            auto* parent = self->transformButtonArea->transform().parent();
            const glm::vec3 local = parent ? parent->InverseTransformPoint(glm::vec3(e.position, 0.0f)) : glm::vec3(e.position, 0.0f);
            self->OnDrag(glm::vec2(local));
        }
    });
    // The trigger may be gone before this control, so the handlers are removed through a checked
    // reference.
    disposables_.Add(engine::rx::Disposable([ref, up, begin, drag] {
        if (!ref) return;
        ref->On(Type::PointerUp).Remove(up);
        ref->On(Type::BeginDrag).Remove(begin);
        ref->On(Type::Drag).Remove(drag);
    }));
}

glm::vec2 AdjustUIControlCircle::HandlePosition() const {
    return transformButtonArea ? transformButtonArea->anchoredPosition() : glm::vec2(0.0f);
}

void AdjustUIControlCircle::SetHandlePosition(glm::vec2 p) {
    if (transformButtonArea) transformButtonArea->set_anchoredPosition(p);
}

void AdjustUIControlCircle::SetButtonsVisible(bool visible) {
    for (engine::Button* b : {confirmButton.get(), cancelButton.get(), flipButton.get()})
        if (b) b->gameObject()->SetActive(visible);
}

void AdjustUIControlCircle::OnBeginDrag(glm::vec2 pointer) {
    totalDragValue = 0.0f;
    dragging = true;
    startScale = lastScaleValue;
    startRotate = lastRotateValue;
    // Keeps the grab offset: a handle at x 100 grabbed at x 90 stores 10, so the first drag event
    // does not make it jump to the pointer.
    diffPos = HandlePosition() - pointer;
    if (transformButtonArea) transformButtonArea->set_sizeDelta(kDragAreaSize);
    SetButtonsVisible(false);
}

void AdjustUIControlCircle::OnDrag(glm::vec2 pointer) {
    if (!dragging) return;
    const glm::vec2 before = HandlePosition();
    SetHandlePosition(pointer + diffPos);
    const glm::vec2 now = HandlePosition();

    // The offset from the rest radius, not from the last event: radius 300 against 200 at
    // sensitivity 0.001 gives 0.1, and a handle pulled inside the rest radius gives a negative
    // value that shrinks the sticker.
    const float m = (glm::length(now) - glm::length(origPos)) * scaleSensitivity;
    totalDragValue += std::abs(m);
    dragInverseLerp = std::clamp(totalDragValue / kRampLength, 0.0f, 1.0f);

    // The 90 makes a handle straight to the right of the centre add nothing (-90 + 90), while one
    // straight up adds 90 to the rotation the drag started with.
    angle = startRotate + SignedAngleFromUp(now) + 90.0f;
    onRotate.OnNext(angle);
    lastRotateValue = angle;

    const float s = startScale + m * dragInverseLerp;
    // The interval is open: a step that would reach a limit is refused and the handle snaps back,
    // while the rotation of the step stands.
    if (scaleMin < s && s < scaleMax) {
        if (sizeImageSwitch) sizeImageSwitch->Switch(0);
        // Twice the handle's distance from the centre, so the ring's edge follows the handle: at
        // radius 150 the image is 300 wide and high.
        const float diameter = 2.0f * glm::length(now);
        if (sizeImageTransform) sizeImageTransform->set_sizeDelta(glm::vec2(diameter, diameter));
        lastScaleValue = s;
        onScale.OnNext(s);
    } else {
        if (sizeImageSwitch) sizeImageSwitch->Switch(1);
        SetHandlePosition(before);
    }
}

// Clearing dragging makes OnDrag ignore events that arrive before the next OnBeginDrag.
void AdjustUIControlCircle::OnPointerUp() {
    dragging = false;
    if (transformButtonArea) {
        transformButtonArea->set_sizeDelta(origDragAreaSize);
        transformButtonArea->set_anchoredPosition(origPos);
    }
    if (sizeImageTransform) sizeImageTransform->set_sizeDelta(origSizeDelta);
    SetButtonsVisible(true);
    if (sizeImageSwitch) sizeImageSwitch->Switch(0);
}

}  // namespace plyfold
