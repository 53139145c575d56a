/*
 * Holds the background canvas just inside the world camera's far clip plane, in late updates,
 * while a flag driven by camera mode changes is set.
 */
#include "screens/BGViewController.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace plyfold {

void BGViewController::OnCameraModeChange(std::pair<CameraControl::CameraMode, CameraControl::CameraMode> change) {
    using Mode = CameraControl::CameraMode;
    if (change.second == Mode::Photography) return;
    forceUpdateBGDistance_ = change.second != Mode::Default;
}

void BGViewController::LateUpdate() {
    if (!forceUpdateBGDistance_) return;
    View* view = genericView();
    engine::Canvas* canvas = view ? view->Canvas() : nullptr;
    engine::Camera* camera = canvas ? canvas->worldCamera() : nullptr;
    // One unit short of the far plane, so 999 for a plane at 1000; at the plane itself the
    // background could be clipped away.
    if (camera) canvas->set_planeDistance(camera->farClipPlane() - 1);
}

}  // namespace plyfold
