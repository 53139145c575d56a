/*
 * Stores the target's present layout as either end and writes blends of the two back to it.
 * Target() finds the rectangle on first need, so these calls also work before Start has run.
 */
#include "ui/RectTransformLerp.h"

#include "engine/scene/GameObject.h"

namespace plyfold {

engine::RectTransform* RectTransformLerp::Target() {
    if (!targetTransform) targetTransform = GetComponent<engine::RectTransform>();
    return targetTransform.get();
}

void RectTransformLerp::Start() { Target(); }

void RectTransformLerp::Lerp(float value) {
    if (engine::RectTransform* t = Target()) RectAnchorData::Lerp(from, to, value).ApplyTo(*t);
}

void RectTransformLerp::SetCurrentAsFrom() {
    if (engine::RectTransform* t = Target()) from = RectAnchorData(*t);
}

void RectTransformLerp::SetCurrentAsTo() {
    if (engine::RectTransform* t = Target()) to = RectAnchorData(*t);
}

}  // namespace plyfold
