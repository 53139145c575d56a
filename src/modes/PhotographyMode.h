#pragma once

#include "camera/ICameraControlMode.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace plyfold {

class CameraCapture;
class CameraControl;
class CameraControlPanel;
class PhotographyViewController;

// Photo mode, the handler of the camera rig's photography mode: hides the HUDs, shows the camera
// page, takes the photo (collecting the camera mission when it is ready) and saves or shares it.
class PhotographyMode : public engine::Component, public ICameraControlMode {
public:
    static constexpr const char* kCameraMission = "cameraMission";

    void OnEnter() override { EnterExitPhotographyMode(true); }
    void OnExit() override { EnterExitPhotographyMode(false); }
    void EnterExitPhotographyMode(bool enter);

    engine::Task<void> ShootPhoto();
    void SharePhoto();
    void SavePhoto();

    // Found on this object on first use.
    CameraControl* cameraControl();
    CameraCapture* cameraCapture();
    PhotographyViewController* ViewController() const;
    CameraControlPanel* Panel() const;

    template <class V>
    void Fields(V&) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Teardown() override;

private:
    // The page may come later than the component (its layer is made on first request).
    void SubscribePanel();
    void OnClose();

    engine::Ref<CameraControl> cameraControl_;
    engine::Ref<CameraCapture> cameraCapture_;
    engine::Ref<CameraControlPanel> subscribedPanel_;
    engine::rx::CompositeDisposable panelSubscriptions_;
};

}  // namespace plyfold
