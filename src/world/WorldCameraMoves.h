#pragma once

#include "camera/CameraControl.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <glm/vec3.hpp>

namespace plyfold {

// What the world's scene sequences ask of the camera rig: a move and a zoom as tweens (eased
// InOutSine by the sequences), the player's camera input switch and the camera mode. Each goes
// through a replaceable function, so the sequences keep one form while the rig grows, and tests
// can see the moves a sequence asks for.
class WorldCameraMoves {
public:
    struct Hooks {
        std::function<engine::Tween(const glm::vec3& position, float duration)> move;
        std::function<engine::Tween(float zoom, float duration)> zoom;
        std::function<void(bool enabled)> enableControl;
        std::function<CameraControl::CameraMode()> getMode;
        std::function<void(CameraControl::CameraMode)> setMode;
    };

    static engine::Tween GetMoveTween(const glm::vec3& position, float duration);
    static engine::Tween GetZoomTween(float zoom, float duration);
    static void SetControlEnabled(bool enabled);
    static bool controlEnabled();
    static CameraControl::CameraMode cameraMode();
    static void set_cameraMode(CameraControl::CameraMode mode);
    // The zoom the last zoom tween is heading to (the rig's zoom unit).
    static float zoom();

    // Replaces the hooks; empty members keep the built-in behaviour. Reset restores it.
    static void SetHooks(Hooks hooks);
    static void Reset();
};

}  // namespace plyfold
