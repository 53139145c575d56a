#pragma once

#include "camera/CameraControl.h"
#include "screens/BGView.h"
#include "ui/TypedViewController.h"

#include <utility>

namespace plyfold {

// The controller of the background behind the world and the modes. It is shown only by the view
// registry's backdrop modes; while the camera is in one of its special modes it keeps the
// background canvas at the far end of the world camera's view.
class BGViewController : public TypedViewController<BGView> {
public:
    bool ForceUpdateBGDistance() const { return forceUpdateBGDistance_; }
    void SetForceUpdateBGDistance(bool value) { forceUpdateBGDistance_ = value; }

    // Not the framework's start (no activation, no show, no first page).
    void StartView() override {}
    // Photography leaves the rule as it was; Default clears it; every other mode sets it.
    void OnCameraModeChange(std::pair<CameraControl::CameraMode, CameraControl::CameraMode> change);

protected:
    void LateUpdate() override;

private:
    bool forceUpdateBGDistance_ = false;
};

}  // namespace plyfold
