/*
 * Replaces the target's local rotation rather than adding to it: axis (0, 0, 1) with 90 gives
 * Euler angles (0, 0, 90).
 */
#include "ui/TransformRotateSwitch.h"

namespace plyfold {

void TransformRotateSwitch::OnActivate() {
    if (!targetTransform) targetTransform = &transform();
}

void TransformRotateSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    if (currentIdx_ < 0 || currentIdx_ >= NumOfOptions() || !targetTransform) return;
    targetTransform->set_localEulerAngles(rotateAxis * rotateValues[static_cast<size_t>(currentIdx_)]);
}

}  // namespace plyfold
