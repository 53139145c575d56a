#pragma once

#include "engine/input/PressGesture.h"
#include "engine/input/ReleaseGesture.h"
#include "engine/input/TransformGesture.h"
#include "engine/render/Camera.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/Vector2JsonTraits.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace plyfold {

// The orbit control of the close-up model views: one finger turns the model (pitch and yaw), two
// fingers zoom and pan the camera, and everything glides to its target with frame-rate independent
// damping. It turns `Target` (this object when none) and drives the local position of `camera`.
class PlyfoldDragPitchYaw : public engine::Component {
public:
    struct PicthYawZoom {
        float pitch = 0.0f;
        float yaw = 0.0f;
        float zoom = 0.0f;
        glm::vec2 pan{0.0f};

        // Authored as thresholds in tutorial steps.
        template <class V>
        void Fields(V& v) {
            v.Field("pitch", pitch);
            v.Field("yaw", yaw);
            v.Field("zoom", zoom);
            v.Field("pan", pan);
        }
    };

    engine::Ref<engine::Camera> camera;
    float pitch = 0.0f;
    float pitchSensitivity = 0.1f;
    float pitchMin = -90.0f;
    float pitchMax = 90.0f;
    float yaw = 0.0f;
    float yawSensitivity = 0.1f;
    float zoom = -5.0f;
    float zoomSensitivity = 0.1f;
    float zoomMin = -8.0f;
    float zoomMax = -1.0f;
    glm::vec2 pan{0.0f};
    float panSensitivity = 0.001f;
    glm::vec2 panMin{-0.4f, -0.4f};
    glm::vec2 panMax{0.4f, 0.4f};
    float dampening = 10.0f;
    engine::Ref<engine::PressGesture> pressGesture;
    engine::Ref<engine::TransformGesture> transformGesture;
    engine::Ref<engine::ReleaseGesture> releaseGesture;

    // The deltas of each gesture step (one record, reused).
    engine::rx::Subject<PicthYawZoom> OnTransformed;

    float currentPitch() const { return current_.pitch; }
    float currentYaw() const { return current_.yaw; }
    float currentZoom() const { return current_.zoom; }
    glm::vec2 currentPan() const { return current_.pan; }
    const PicthYawZoom& initPicthYawZoom() const { return init_; }
    bool transformed() const { return transformed_; }
    float cameraposY() const { return cameraposY_; }

    engine::GameObject* Target() const { return target_ ? target_.get() : gameObject(); }
    void set_Target(engine::GameObject* target) { target_ = target; }

    void SetCamera(engine::Camera* cam) { camera = cam; }
    // Fits the limits and the start distance to a model of that size.
    void UpdateControlSettings(const glm::vec3& modelSize, bool fullScreen, bool center = true);
    void ChangeCameraControlPoint(bool fullScreen, bool tween = true);
    void EnableControl();
    void DisableControl();
    void StartTransform() { transformed_ = true; }
    void EndTransform() { transformed_ = false; }

    // 1 - e^(-rate x elapsed); 1 for a negative rate.
    static float DampenFactor(float rate, float elapsed);

    // One gesture step, as the transform recogniser reports it.
    void ApplyTransform(int pointerCount, glm::vec2 deltaPosition, float deltaScale);

    template <class V>
    void Fields(V& v) {
        v.Field("camera", camera);
        v.Field("pitch", pitch);
        v.Field("pitchSensitivity", pitchSensitivity);
        v.Field("pitchMin", pitchMin);
        v.Field("pitchMax", pitchMax);
        v.Field("yaw", yaw);
        v.Field("yawSensitivity", yawSensitivity);
        v.Field("zoom", zoom);
        v.Field("zoomSensitivity", zoomSensitivity);
        v.Field("zoomMin", zoomMin);
        v.Field("zoomMax", zoomMax);
        v.Field("pan", pan);
        v.Field("panSensitivity", panSensitivity);
        v.Field("panMin", panMin);
        v.Field("panMax", panMax);
        v.Field("dampening", dampening);
        v.Field("pressGesture", pressGesture);
        v.Field("transformGesture", transformGesture);
        v.Field("releaseGesture", releaseGesture);
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

private:
    void Detach();

    engine::Ref<engine::GameObject> target_;
    PicthYawZoom init_;
    PicthYawZoom current_;
    PicthYawZoom output_;
    glm::vec3 modelSize_{0.0f};
    float cameraposY_ = 0.0f;
    bool transformed_ = false;
    engine::Ref<engine::PressGesture> attachedPress_;
    engine::Ref<engine::TransformGesture> attachedTransform_;
    engine::Ref<engine::ReleaseGesture> attachedRelease_;
    std::uint64_t pressToken_ = 0, transformToken_ = 0, releaseToken_ = 0;
};

}  // namespace plyfold
