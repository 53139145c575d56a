#pragma once

#include "tutorial/CameraControlStep.h"

#include <string>

namespace plyfold {

// Flies the camera to the power-up `powerupConfigId`: to its pickup in the world once that is
// ready, else to the place on the first map area where its pickup appears. With
// useCameraSettingZoom the zoom is the first map area's power-up zoom.
class PowerupCameraControlStep : public CameraControlStep {
public:
    std::string powerupConfigId;
    bool useCameraSettingZoom = false;

    float GetTargetZoom() override;
    glm::vec3 GetTargetPos() override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        CameraControlStep::Fields(v);
        v.Field("powerupConfigId", powerupConfigId);
        v.Field("useCameraSettingZoom", useCameraSettingZoom);
    }
};

}  // namespace plyfold
