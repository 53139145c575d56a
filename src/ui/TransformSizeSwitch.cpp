/*
 * Scales the target evenly to the current state's factor, replacing its earlier local scale;
 * without a set target it takes its own transform.
 */
#include "ui/TransformSizeSwitch.h"

namespace plyfold {

void TransformSizeSwitch::OnActivate() {
    if (!targetTransform) targetTransform = &transform();
}

void TransformSizeSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    if (currentIdx_ < 0 || currentIdx_ >= NumOfOptions() || !targetTransform) return;
    float f = sizeFactors[static_cast<size_t>(currentIdx_)];
    targetTransform->set_localScale({f, f, f});
}

}  // namespace plyfold
