/*
 * Each setter and enabling go through SetDirty, which queues a layout rebuild and also resizes at
 * once when active, so the new size does not wait for the layout pass.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AspectRatioFitter::set_aspectMode(AspectMode m) {
    mode_ = m;
    SetDirty();
}

void AspectRatioFitter::set_aspectRatio(float r) {
    // Other values are clamped, so 5000 is stored as 1000.
    ratio_ = std::isfinite(r) && r > 0.0f ? std::clamp(r, 0.001f, 1000.0f) : 1.0f;
    SetDirty();
}

void AspectRatioFitter::SetDirty() {
    if (auto* rt = GetComponent<RectTransform>()) {
        LayoutRebuilder::MarkLayoutForRebuild(rt);
        if (isActiveAndEnabled()) Apply();
    }
}

void AspectRatioFitter::Apply() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || !isActiveAndEnabled()) return;
    Rect r = rt->rect();
    switch (mode_) {
        case AspectMode::None: return;
        case AspectMode::WidthControlsHeight:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.width / ratio_);
            return;
        case AspectMode::HeightControlsWidth:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.height * ratio_);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            RectTransform* parent = rt->parentRect();
            if (!parent) return;
            glm::vec2 ps = parent->rect().size();
            glm::vec2 size(ps.x, ps.x / ratio_);
            bool tooTall = size.y > ps.y;
            // In a 200 by 100 parent with ratio 1, filling the width gives 200 by 200, which is
            // too tall: FitInParent changes to 100 by 100, EnvelopeParent keeps 200 by 200.
            if (mode_ == AspectMode::FitInParent ? tooTall : !tooTall) size = {ps.y * ratio_, ps.y};
            rt->set_anchorMin(glm::vec2(0.0f));
            rt->set_anchorMax(glm::vec2(1.0f));
            rt->set_anchoredPosition(glm::vec2(0.0f));
            // With anchors stretched over the parent, sizeDelta is the difference from its size:
            // (-100, 0) for that fit.
            rt->set_sizeDelta(size - ps);
            return;
        }
    }
}

}  // namespace engine
