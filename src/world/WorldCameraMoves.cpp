#include "world/WorldCameraMoves.h"

#include "engine/tween/Ease.h"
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
    auto* rig = CameraControl::Exists() ? CameraControl::Instance() : nullptr;
    if (rig) {
        rig->FollowTarget(nullptr);
        return engine::Tweens::Move(rig->transform(), position, duration).SetEase(engine::Ease::InOutSine);
    }
    // Without a rig the move only keeps the sequence's timing.
    float t = 0;
    return engine::Tweens::To<float>([t] { return t; }, [](float) {}, 1.0f, duration).SetEase(engine::Ease::InOutSine);
}

engine::Tween WorldCameraMoves::GetZoomTween(float zoom, float duration) {
    if (S().hooks.zoom) {
        S().zoom = zoom;
        return S().hooks.zoom(zoom, duration).SetEase(engine::Ease::InOutSine);
    }
    return engine::Tweens::To<float>([] { return S().zoom; }, [](float z) { S().zoom = z; }, zoom, duration)
        .SetEase(engine::Ease::InOutSine);
}

void WorldCameraMoves::SetControlEnabled(bool enabled) {
    S().controlEnabled = enabled;
    if (S().hooks.enableControl) S().hooks.enableControl(enabled);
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

void WorldCameraMoves::SetHooks(Hooks hooks) { S().hooks = std::move(hooks); }

void WorldCameraMoves::Reset() { S() = State{}; }

}  // namespace plyfold
