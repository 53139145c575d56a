/*
 * Copies size, pivot and world position from one rectangle to another in each LateUpdate once Init
 * has set ready. Start calls Init only if no other code has already done so.
 */
#include "ui/RectTransformFitOther.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace plyfold {

void RectTransformFitOther::Start() {
    if (!ready) Init(rectTransform.get(), otherTransform.get());
}

void RectTransformFitOther::Init(engine::RectTransform* target, engine::RectTransform* other) {
    rectTransform = target ? target : GetComponent<engine::RectTransform>();
    otherTransform = other;
    if (!other) {
        set_enabled(false);
        return;
    }
    // A rectangle without one of its own has nothing to follow with.
    if (!rectTransform) return;
    // With both anchors on one point, sizeDelta is the full size, which Follow relies on.
    rectTransform->set_anchorMin({0.5f, 0.5f});
    rectTransform->set_anchorMax({0.5f, 0.5f});
    ready = true;
    Follow();
}

void RectTransformFitOther::LateUpdate() {
    if (ready) Follow();
}

void RectTransformFitOther::Follow() {
    if (!rectTransform || !otherTransform) return;
    engine::Rect r = otherTransform->rect();
    rectTransform->set_sizeDelta({r.width, r.height});
    // The pivot goes before the position: the position places the pivot, so both must share it to
    // coincide.
    rectTransform->set_pivot(otherTransform->pivot());
    rectTransform->transform().set_position(otherTransform->transform().position());
}

}  // namespace plyfold
