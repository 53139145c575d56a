#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "foundation/Singleton.h"

#include <glm/vec3.hpp>

namespace plyfold {

// The world camera rig. Stub: it records the mode and the followed target for its callers; the
// full version adds the gestures, the zoom, the pan limits, the follow step and the mode handlers.
class CameraControl : public Singleton<CameraControl> {
public:
    enum class CameraMode : int {
        Default = 0,
        EditDeco = 1,
        Photography = 2,
        Spectate = 3,
        Minimap = 4,
        MinimapTransiting = 5,
        PlayingZoomTween = 6
    };

    // The world camera the rig drives: the scene's main camera.
    engine::Camera* Camera() const { return engine::Camera::main(); }

    CameraMode cameraMode() const { return cameraMode_; }
    void set_cameraMode(CameraMode mode) { cameraMode_ = mode; }

    // The rig follows the target with the offset; a none target stops following.
    void FollowTarget(engine::Transform* target, const glm::vec3& offset = glm::vec3(0.0f)) {
        followTarget_ = target ? target->gameObject() : nullptr;
        followOffset_ = offset;
    }
    engine::GameObject* followTarget() const { return followTarget_.get(); }

private:
    CameraMode cameraMode_ = CameraMode::Default;
    engine::Ref<engine::GameObject> followTarget_;
    glm::vec3 followOffset_{0.0f};
};

}  // namespace plyfold
