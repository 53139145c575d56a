/*
 * Copies a rectangle's layout into plain fields, one way: edits to the copied fields do not reach
 * the rectangle and are overwritten by the next Mirror.
 */
#include "debug/developer/RectTransDebug.h"

namespace plyfold::devtools {

engine::RectTransform* RectTransDebug::targetTransform() {
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
    return rectTransform.get();
}

void RectTransDebug::Mirror() {
    engine::RectTransform* target = targetTransform();
    // Without a rectangle the fields keep their last values.
    if (!target) return;
    anchoredPosition = target->anchoredPosition();
    anchorMax = target->anchorMax();
    anchorMin = target->anchorMin();
    offsetMax = target->offsetMax();
    offsetMin = target->offsetMin();
    pivot = target->pivot();
    target->GetLocalCorners(LocalCorners);
    target->GetWorldCorners(WorldCorners);
}

}  // namespace plyfold::devtools
