/*
 * Resizes an object's own rectangle to its measured minimum or preferred size, one axis per layout
 * call. Changing a mode queues the rectangle for layout instead of resizing it at once.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/GameObject.h"

namespace engine {

void ContentSizeFitter::set_horizontalFit(FitMode m) {
    horizontal_ = m;
    SetDirty();
}
void ContentSizeFitter::set_verticalFit(FitMode m) {
    vertical_ = m;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (auto* rt = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::Fit(int axis) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    FitMode mode = axis == 0 ? horizontal_ : vertical_;
    if (mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    // A rectangle that already has the exact size is left untouched, so a repeated layout pass
    // does not set it again.
    if (rt->rect().size()[axis] != size) rt->SetSizeWithCurrentAnchors(a, size);
}

}  // namespace engine
