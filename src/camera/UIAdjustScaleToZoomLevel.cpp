#include "camera/UIAdjustScaleToZoomLevel.h"

#include "camera/CameraControl.h"

#include <algorithm>
#include "engine/scene/Transform.h"

namespace plyfold {

void UIAdjustScaleToZoomLevel::LateUpdate() {
    engine::GameObject* anchor = anchorTransform.get();
    if (!anchor) return;
    if (checked_ && anchor->transform().localToWorldMatrix() == lastMatrix_) return;
    AdjustScale();
    // The mark is cleared after the scale is set, so the change made here is not seen as a move.
    lastMatrix_ = anchor->transform().localToWorldMatrix();
    checked_ = true;
}

void UIAdjustScaleToZoomLevel::AdjustScale() {
    engine::GameObject* anchor = anchorTransform.get();
    // Without a world camera (a page shown on its own) the marker keeps its size: asking for the
    // rig would make one, and with it the world's managers.
    if (!anchor || !CameraControl::Exists()) return;
    float zoom = std::clamp(CameraControl::Instance()->zoom, 0.0f, 1.0f);
    float s = max + (min - max) * zoom;
    anchor->transform().set_localScale(glm::vec3(s));
}

}  // namespace plyfold
