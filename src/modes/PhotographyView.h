#pragma once

#include "modes/CameraControlPanel.h"
#include "screens/TemplatedView.h"

namespace plyfold {

// The layer of photo mode: one page, the camera controls.
class PhotographyView : public TemplatedView {
public:
    static constexpr int CAMERA_CONTROL = 0;
    // None when page 0 is of another class.
    CameraControlPanel* GetCameraControlPanel() const { return dynamic_cast<CameraControlPanel*>(GetPanel(CAMERA_CONTROL)); }
};

}  // namespace plyfold
