/*
 * Picks the reference rectangle for the current state and copies its width and height to the
 * target. An index outside the list or an empty entry leaves the size alone.
 */
#include "ui/RectTransformSizeRefSwitch.h"

#include "engine/scene/GameObject.h"

namespace plyfold {

void RectTransformSizeRefSwitch::OnActivate() {
    if (!targetTransform) targetTransform = GetComponent<engine::RectTransform>();
}

engine::RectTransform* RectTransformSizeRefSwitch::RefAt(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(sizeRef.size())) return nullptr;
    return sizeRef[static_cast<size_t>(idx)].get();
}

void RectTransformSizeRefSwitch::MatchOther(const engine::RectTransform& other) {
    if (!targetTransform) return;
    engine::Rect r = other.rect();
    targetTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, r.width);
    targetTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, r.height);
}

void RectTransformSizeRefSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    // Looks up currentIdx_ as the base call left it, not the idx passed in, so size and stored
    // state agree.
    if (engine::RectTransform* ref = RefAt(currentIdx_)) MatchOther(*ref);
}

}  // namespace plyfold
