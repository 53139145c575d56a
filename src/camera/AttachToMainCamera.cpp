/*
 * Notes the authored local pose at creation, moves the object under the main camera when enabled,
 * and from then on places and scales it whenever the camera rig reports changed properties. The
 * pose must be noted first, since those updates overwrite it.
 */
#include "camera/AttachToMainCamera.h"

#include "camera/CameraControl.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace plyfold {

void AttachToMainCamera::OnCreated() {
    initPosition_ = transform().localPosition();
    initScale_ = transform().localScale();
}

void AttachToMainCamera::OnEnabled() {
    CameraControl* rig = CameraControl::Instance();
    engine::Camera* cam = rig->Camera();
    if (!cam) return;
    engine::Transform* parent = transform().parent();
    // Also true when the object is enabled again, so it does not join the effect list twice.
    if (parent == &cam->transform()) return;
    formerParent_ = parent ? parent->gameObject() : nullptr;
    hadFormerParent_ = parent != nullptr;
    transform().SetParent(&cam->transform(), false);
    registered_ = true;
    rig->AddCamEffect(this);
}

// The object belongs to what it was authored under: when that goes, it goes too.
void AttachToMainCamera::LateUpdate() {
    // The flag tells a destroyed parent from one that never existed; clearing it makes the
    // destruction a single request.
    if (hadFormerParent_ && !formerParent_) {
        hadFormerParent_ = false;
        engine::Destroy(gameObject());
    }
}

void AttachToMainCamera::Teardown() {
    // The rig keeps a plain pointer to this effect, so it must be taken off the list before the
    // object goes.
    if (registered_ && CameraControl::Exists()) CameraControl::Instance()->RemoveCamEffect(this);
    registered_ = false;
}

void AttachToMainCamera::OnCamPropertiesUpdated(engine::Camera* camera) {
    if (!camera) return;
    if (disableOnMinimapMode && CameraControl::Exists()) {
        auto mode = CameraControl::Instance()->cameraMode();
        bool hidden = mode == CameraControl::CameraMode::Minimap || mode == CameraControl::CameraMode::MinimapTransiting;
        gameObject()->SetActive(!hidden);
        if (hidden) return;
    }
    float nearNow = camera->nearClipPlane() + initPosition_.z;
    float authoredNear = CameraControl::Exists() ? CameraControl::Instance()->initialCameraState().nearClipPlane
                                                 : camera->nearClipPlane();
    float nearThen = authoredNear + initPosition_.z;
    glm::vec3 p = transform().localPosition();
    p.z = nearNow;
    transform().set_localPosition(p);
    // With an authored near plane of 5 and z of 1, a near plane of 20 gives 21 / 6, so 3.5 times
    // the scale at 3.5 times the distance.
    float factor = nearThen != 0.0f ? nearNow / nearThen : 1.0f;
    glm::vec3 s = transform().localScale();
    transform().set_localScale(glm::vec3(initScale_.x * factor, initScale_.y * factor, s.z));
}

}  // namespace plyfold
