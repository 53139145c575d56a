/*
 * Keeps two sets of view values: the public pitch, yaw, zoom and pan are targets that gestures
 * move, and `current_` is what is shown. ApplyTransform only shifts the targets; Update clamps
 * them, brings `current_` a damped step nearer and writes it to the transforms.
 * UpdateControlSettings derives the limits and the start distance from the model's size, and
 * OnEnabled puts both sets back to the start pose.
 */
#include "camera/PlyfoldDragPitchYaw.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace plyfold {

// At rate 10 a step of 0.016 s gives about 0.148 of the remaining way, and two steps of 0.008 s
// cover the same distance together. Rate 0 gives 0, so the view would not move; a negative rate
// jumps to the target at once.
float PlyfoldDragPitchYaw::DampenFactor(float rate, float elapsed) {
    if (rate < 0.0f) return 1.0f;
    return 1.0f - std::exp(-rate * elapsed);
}

// Records the authored pose before gestures can change it; later only its zoom is replaced, by
// UpdateControlSettings.
void PlyfoldDragPitchYaw::OnCreated() { init_ = PicthYawZoom{pitch, yaw, zoom, pan}; }

// Every showing starts from the authored pose, without gliding into it.
void PlyfoldDragPitchYaw::OnEnabled() {
    // Drops handlers left from an earlier enabling, so that one gesture is not applied twice.
    Detach();
    if (auto* g = pressGesture.get()) {
        attachedPress_ = g;
        pressToken_ = g->Pressed.Add([this](engine::PressGesture& r) {
            engine::Log::Info("Pressed:" + std::to_string(r.PointerCount()));
            transformed_ = true;
        });
    }
    if (auto* g = transformGesture.get()) {
        attachedTransform_ = g;
        transformToken_ = g->Transformed.Add([this](engine::TransformGesture& r) {
            ApplyTransform(r.PointerCount(), r.DeltaPosition(), r.DeltaScale());
        });
    }
    if (auto* g = releaseGesture.get()) {
        attachedRelease_ = g;
        releaseToken_ = g->Released.Add([this](engine::ReleaseGesture& r) {
            engine::Log::Info("Released:" + std::to_string(r.PointerCount()));
            transformed_ = false;
        });
    }
    pitch = init_.pitch;
    yaw = init_.yaw;
    zoom = init_.zoom;
    pan = init_.pan;
    current_ = init_;
}

void PlyfoldDragPitchYaw::OnDisabled() { Detach(); }

void PlyfoldDragPitchYaw::Detach() {
    if (auto* g = attachedPress_.get()) g->Pressed.Remove(pressToken_);
    if (auto* g = attachedTransform_.get()) g->Transformed.Remove(transformToken_);
    if (auto* g = attachedRelease_.get()) g->Released.Remove(releaseToken_);
    attachedPress_ = nullptr;
    attachedTransform_ = nullptr;
    attachedRelease_ = nullptr;
}

void PlyfoldDragPitchYaw::ApplyTransform(int pointerCount, glm::vec2 deltaPosition, float deltaScale) {
    // A NaN added to a target would stay there, since each later sum with it is NaN as well.
    if (std::isnan(deltaPosition.x) || std::isnan(deltaPosition.y)) return;
    if (pointerCount == 2) {
        output_.pitch = 0.0f;
        output_.yaw = 0.0f;
        // A spread with deltaScale 1.2 gives -0.02 at the default sensitivity, and subtracting
        // that moves zoom from -5 to -4.98.
        output_.zoom = (1.0f - deltaScale) * zoomSensitivity;
        output_.pan = deltaPosition * panSensitivity;
        pan -= output_.pan;
        // Spreading the fingers brings the camera nearer.
        zoom -= output_.zoom;
    } else if (pointerCount == 1) {
        // At the default sensitivities a delta of (50, 20) adds 5 to yaw and takes 2 from pitch.
        output_.pitch = deltaPosition.y * pitchSensitivity;
        output_.yaw = deltaPosition.x * yawSensitivity;
        output_.zoom = 0.0f;
        output_.pan = glm::vec2(0.0f);
        pitch -= output_.pitch;
        yaw += output_.yaw;
    } else {
        return;
    }
    // Subscribers receive the step before any clamping, so its size may exceed what the view can
    // still move.
    OnTransformed.OnNext(output_);
}

void PlyfoldDragPitchYaw::Update() {
    // The limits are applied here and not per gesture, which also covers targets written directly
    // through the public fields.
    zoom = std::clamp(zoom, zoomMin, zoomMax);
    pitch = std::clamp(pitch, pitchMin, pitchMax);
    pan.x = std::clamp(pan.x, panMin.x, panMax.x);
    pan.y = std::clamp(pan.y, panMin.y, panMax.y);
    float k = DampenFactor(dampening, static_cast<float>(engine::Time::deltaTime()));
    current_.pitch += (pitch - current_.pitch) * k;
    current_.yaw += (yaw - current_.yaw) * k;
    current_.zoom += (zoom - current_.zoom) * k;
    current_.pan += (pan - current_.pan) * k;
    if (engine::GameObject* target = Target())
        target->transform().set_localEulerAngles(glm::vec3(current_.pitch, current_.yaw, 0.0f));
    if (engine::Camera* cam = camera.get())
        cam->transform().set_localPosition(glm::vec3(current_.pan.x, current_.pan.y + cameraposY_, current_.zoom));
}

void PlyfoldDragPitchYaw::UpdateControlSettings(const glm::vec3& modelSize, bool fullScreen, bool center) {
    modelSize_ = modelSize;
    float m = std::max({modelSize.x, modelSize.y, modelSize.z});
    float fov = camera ? camera->fieldOfView() : 60.0f;
    // With a 60 degree field of view, a largest side of 2 gives -5.196, rounded up to -5. A side
    // of 0.5 gives -1, which the next line replaces with -3 when zoomMax is -1, so at least 2
    // units of zoom range remain.
    float farthest = std::ceil(m / std::tan(glm::radians(fov) * 0.5f) * -1.5f);
    zoomMin = std::min(farthest, zoomMax - 2.0f);
    // A model starts at the farthest allowed distance, which keeps it whole in view.
    init_.zoom = zoomMin;
    // `current_` is left alone: a view that is already showing glides to the new distance, while
    // one enabled later starts there.
    zoom = zoomMin;
    panMin = glm::vec2(-m / 2.0f);
    panMax = glm::vec2(m / 2.0f);
    if (center) {
        glm::vec3 p = transform().localPosition();
        p.y = m / 2.0f;
        transform().set_localPosition(p);
    }
    ChangeCameraControlPoint(fullScreen, false);
}

void PlyfoldDragPitchYaw::ChangeCameraControlPoint(bool fullScreen, bool tween) {
    // Outside full screen the camera sits half the model's height lower. Update adds this offset
    // to the pan each frame, so it has to be stored even when there is no camera yet.
    cameraposY_ = fullScreen ? 0.0f : -modelSize_.y / 2.0f;
    engine::Camera* cam = camera.get();
    if (!cam) return;
    glm::vec3 p = cam->transform().localPosition();
    p.y = cameraposY_;
    if (tween)
        engine::Tweens::LocalMove(cam->transform(), p, 0.5);
    else
        cam->transform().set_localPosition(p);
}

void PlyfoldDragPitchYaw::EnableControl() {
    if (auto* g = pressGesture.get()) g->set_enabled(true);
    if (auto* g = transformGesture.get()) g->set_enabled(true);
    if (auto* g = releaseGesture.get()) g->set_enabled(true);
}

// Input stops but the view keeps gliding to rest.
void PlyfoldDragPitchYaw::DisableControl() {
    // Cleared here because the release recogniser is about to be switched off and may not report
    // the end of a running touch.
    transformed_ = false;
    if (auto* g = pressGesture.get()) g->set_enabled(false);
    if (auto* g = transformGesture.get()) g->set_enabled(false);
    if (auto* g = releaseGesture.get()) g->set_enabled(false);
}

}  // namespace plyfold
