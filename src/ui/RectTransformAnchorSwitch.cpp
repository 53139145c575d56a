/*
 * Resolves a state to a layout with LayoutOf and writes it to the target at once, while the two
 * authoring methods fill the stored list from the target.
 */
#include "ui/RectTransformAnchorSwitch.h"

#include "engine/scene/GameObject.h"

namespace plyfold {

bool RectTransformAnchorSwitch::LayoutOf(int idx, RectAnchorData& out) const {
    if (idx < 0) return false;
    auto i = static_cast<size_t>(idx);
    if (useTransformRef) {
        if (i >= sizeRef.size() || !sizeRef[i]) return false;
        // Read afresh on each call, so a reference that has moved gives its present layout,
        // whereas a stored entry stays fixed until it is refilled.
        out = RectAnchorData(*sizeRef[i]);
        return true;
    }
    if (i >= rectAnchorDataList.size()) return false;
    out = rectAnchorDataList[i];
    return true;
}

void RectTransformAnchorSwitch::ApplyImmediate() {
    RectAnchorData layout;
    // A state without a layout leaves the target as it is.
    if (targetTransform && LayoutOf(currentIdx_, layout)) layout.ApplyTo(*targetTransform);
}

void RectTransformAnchorSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    ApplyImmediate();
}

void RectTransformAnchorSwitch::AddDataToList() {
    if (!targetTransform) targetTransform = GetComponent<engine::RectTransform>();
    if (targetTransform) rectAnchorDataList.emplace_back(*targetTransform);
}

void RectTransformAnchorSwitch::UpdateDataToCurrent() {
    if (!targetTransform) targetTransform = GetComponent<engine::RectTransform>();
    // An index outside the stored list changes nothing, and no entry is added for it.
    if (targetTransform && currentIdx_ >= 0 && currentIdx_ < static_cast<int>(rectAnchorDataList.size()))
        rectAnchorDataList[static_cast<size_t>(currentIdx_)].Update(*targetTransform);
}

}  // namespace plyfold
