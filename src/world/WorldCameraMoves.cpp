/*
 * Answers camera requests by trying the matching hook first, then the CameraControl rig, then a
 * fallback. The hooks, the input flag and the last zoom target share one static State. Both tween
 * getters return a tween on each path, so a sequence can wait on it without checking for a camera.
 */
#include "world/WorldCameraMoves.h"

#include "engine/tween/Ease.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace plyfold {
namespace {

struct State {
    WorldCameraMoves::Hooks hooks;
    bool controlEnabled = true;
    float zoom = 0;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

engine::Tween WorldCameraMoves::GetMoveTween(const glm::vec3& position, float duration) {
    if (S().hooks.move) return S().hooks.move(position, duration).SetEase(engine::Ease::InOutSine);
    if (CameraControl::Exists()) return CameraControl::Instance()->GetMoveTween(position, duration, engine::Ease::InOutSine);
    // Without a rig the scene's camera keeps its angle and moves so that it looks at the position.
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Transform& t = camera->transform();
        glm::vec3 forward = t.forward();
        // Distance back along the view at which the camera keeps its height: 10 above the position
        // with forward.y -0.5 gives 20, and 20 * 0.5 is 10 again. A level or upward view never
        // meets that plane, so the distance is 0 and the camera moves onto the position itself.
        float along = forward.y < -1e-3f ? (t.position().y - position.y) / -forward.y : 0.0f;
        return engine::Tweens::Move(t, position - forward * along, duration).SetEase(engine::Ease::InOutSine);
    }
    // With nothing to move, an idle tween still runs for the duration, which keeps the sequence's
    // timing.
    float t = 0;
    return engine::Tweens::To<float>([t] { return t; }, [](float) {}, 1.0f, duration).SetEase(engine::Ease::InOutSine);
}

engine::Tween WorldCameraMoves::GetZoomTween(float zoom, float duration) {
    if (S().hooks.zoom) {
        // Stored before the tween runs, so zoom() gives the target and not the current value.
        S().zoom = zoom;
        return S().hooks.zoom(zoom, duration).SetEase(engine::Ease::InOutSine);
    }
    S().zoom = zoom;
    if (CameraControl::Exists()) return CameraControl::Instance()->GetZoomTween(zoom, duration, engine::Ease::InOutSine);
    float t = 0;
    return engine::Tweens::To<float>([t] { return t; }, [](float) {}, 1.0f, duration).SetEase(engine::Ease::InOutSine);
}

void WorldCameraMoves::SetControlEnabled(bool enabled) {
    S().controlEnabled = enabled;
    if (S().hooks.enableControl)
        S().hooks.enableControl(enabled);
    else if (CameraControl::Exists())
        CameraControl::Instance()->EnableControl(enabled);
}

bool WorldCameraMoves::controlEnabled() { return S().controlEnabled; }

CameraControl::CameraMode WorldCameraMoves::cameraMode() {
    if (S().hooks.getMode) return S().hooks.getMode();
    return CameraControl::Exists() ? CameraControl::Instance()->cameraMode() : CameraControl::CameraMode::Default;
}

void WorldCameraMoves::set_cameraMode(CameraControl::CameraMode mode) {
    if (S().hooks.setMode) {
        S().hooks.setMode(mode);
        return;
    }
    if (auto* rig = CameraControl::Instance()) rig->set_cameraMode(mode);
}

float WorldCameraMoves::zoom() { return S().zoom; }

// Replaces the whole set, so a member left empty drops the hook set earlier.
void WorldCameraMoves::SetHooks(Hooks hooks) { S().hooks = std::move(hooks); }

void WorldCameraMoves::Reset() { S() = State{}; }

}  // namespace plyfold
