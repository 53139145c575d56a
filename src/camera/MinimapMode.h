#pragma once

#include "camera/ICameraControlMode.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace plyfold {

class CameraControl;

// The minimap zone: pinching out past the normal range flies the camera in `zoomDuration` seconds
// up to the whole-map view, and pinching in from there flies it back. Entering the zone hides the
// HUD layers, drops the level of detail and the render scale and switches the sun off; leaving
// puts them back.
class MinimapMode : public engine::Component, public ICameraControlMode {
public:
    float enterMinimapZoomLevel = 1.0f;
    float minimapZoomLevel = 15.0f;
    float zoomDuration = 5.0f;

    float EnterMinimapZoomLevel() const { return enterMinimapZoomLevel; }
    float ZoomLevel() const { return minimapZoomLevel; }

    // Called by the rig whenever the zoom passes the zone's threshold; runs on its own.
    void HandleZoomLevel(float zoom);
    void ActivateMinimapMode(bool activate);
    // Fades the boundary of every spawned map area.
    void FadeBoxesBoundary(bool fadeIn, float duration);

    void OnEnter() override { EnterExitMinimapMode(true); }
    void OnExit() override { EnterExitMinimapMode(false); }

    template <class V>
    void Fields(V& v) {
        v.Field("enterMinimapZoomLevel", enterMinimapZoomLevel);
        v.Field("minimapZoomLevel", minimapZoomLevel);
        v.Field("zoomDuration", zoomDuration);
    }

protected:
    void OnCreated() override;

private:
    engine::Task<void> RunTransition(float zoom);
    void EnterExitMinimapMode(bool enter);
    CameraControl* Rig() const;

    CameraControl* cameraControl_ = nullptr;
};

}  // namespace plyfold
