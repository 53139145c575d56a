/*
 * Re-anchors the target at Start through RectTransformExtensions::SetAnchor; an unset target falls
 * back to the object's own rectangle, and none at all is skipped.
 */
#include "ui/RectTransformChangeAnchorPresets.h"

#include "engine/scene/GameObject.h"
#include "ui/RectTransformExtensions.h"

namespace plyfold {

void RectTransformChangeAnchorPresets::Start() {
    if (!target) target = GetComponent<engine::RectTransform>();
    ApplyPresets();
}

void RectTransformChangeAnchorPresets::ApplyPresets() {
    if (target) RectTransformExtensions::SetAnchor(*target, anchorPresets);
}

}  // namespace plyfold
