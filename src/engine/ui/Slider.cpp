/*
 * Value changes from code, limits and pointer all end in Set, which clamps, rounds, stores,
 * redraws and then raises the event. A press or drag becomes a fraction along the slider's own
 * rectangle and goes through set_normalizedValue. The fill and handle are placed by their anchors
 * alone, as fractions of their parents.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The current value is put through Set again to fit the new limit, so this can raise
// onValueChanged: lowering the maximum from 10 to 3 with the value at 5 moves it to 3.
void Slider::set_minValue(float v) {
    if (!std::isfinite(v)) return;
    min_ = v;
    Set(value_, true);
}
void Slider::set_maxValue(float v) {
    if (!std::isfinite(v)) return;
    max_ = v;
    Set(value_, true);
}
void Slider::set_wholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
}
void Slider::set_direction(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Slider::set_value(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
    // Equal limits leave nothing to pick: the slider reads empty instead of dividing by zero.
    if (max_ == min_) return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::set_normalizedValue(float v) {
    // NaN passes through std::clamp unchanged, so it is turned away here and the old value stays.
    if (!std::isfinite(v)) return;
    Set(min_ + (max_ - min_) * std::clamp(v, 0.0f, 1.0f), true);
}

void Slider::set_fillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}
void Slider::set_handleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    if (!std::isfinite(v)) v = min_;
    // The limits may stand in reverse order, for instance while they are set one after the other,
    // and std::clamp requires lo <= hi.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    // Runs even when the value is the same, since moved limits change its fraction. It comes
    // before the event so that listeners find the slider already up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(value_);
}

// At a fraction of 0.25, LeftToRight fills anchors 0 to 0.25 with the handle at 0.25; RightToLeft
// fills 0.75 to 1 with the handle at 0.75.
void Slider::UpdateVisuals() {
    int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    float n = normalizedValue();
    if (RectTransform* f = fill_.get()) {
        glm::vec2 amin(0.0f), amax(1.0f);
        if (reverse) amin[axis] = 1.0f - n;
        else amax[axis] = n;
        f->set_anchorMin(amin);
        f->set_anchorMax(amax);
    }
    if (RectTransform* h = handle_.get()) {
        glm::vec2 amin(0.0f), amax(1.0f);
        amin[axis] = amax[axis] = reverse ? 1.0f - n : n;
        h->set_anchorMin(amin);
        h->set_anchorMax(amax);
    }
}

void Slider::UpdateFromPointer(glm::vec2 screen) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || !IsInteractable()) return;
    int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    glm::vec3 local = transform().InverseTransformPoint(glm::vec3(screen, 0.0f));
    Rect r = rt->rect();
    float len = axis == 0 ? r.width : r.height;
    if (len <= 0) return;
    // r.x and r.y are the rectangle's near edges in local space: local x 20 in a rectangle from
    // -50 with width 200 gives 70 / 200 = 0.35, or 0.65 when reversed.
    float t = ((axis == 0 ? local.x - r.x : local.y - r.y)) / len;
    // A drag that leaves the rectangle holds the slider at the nearer end.
    t = std::clamp(t, 0.0f, 1.0f);
    set_normalizedValue(reverse ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base call shows the pressed state; after it the value jumps to the pressed point without
    // waiting for a drag.
    Selectable::OnPointerDown(e);
    UpdateFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) { UpdateFromPointer(e.position); }

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    UpdateVisuals();
}

}  // namespace engine
