#pragma once

#include "camera/CameraControlSettings.h"
#include "camera/ICameraControlMode.h"
#include "camera/IMainCameraEffect.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/Singleton.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <utility>
#include <vector>

namespace engine {
class TransformGesture;
class PressGesture;
class ReleaseGesture;
class Collider;
}  // namespace engine

namespace plyfold {

class MinimapMode;

// The world camera rig of the main scene. The rig object's position is the point the player looks
// at; the main camera and the two zoom limit markers are its children, and the camera slides along
// the line between the markers as the zoom changes, so moving the rig carries the camera. The rig
// turns the hub's drags into pans over the ground plane and its pinches into zoom, keeps itself
// inside the bounds of the map areas, derives the clip planes, depth texture and shadow distance
// from the zoom, follows targets, makes move and zoom tweens for scripted sequences, and keeps one
// captured camera pose for the sequences that take the camera away. Above zoom 1 the zoom belongs
// to the minimap zone.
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

    // A camera pose: local to the camera's parent, with its lens and the parent it hung from.
    struct CameraState {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        float fieldOfView = 0.0f;
        float nearClipPlane = 0.0f;
        float farClipPlane = 0.0f;
        engine::Ref<engine::GameObject> parent;
    };

    // ---- streams
    engine::rx::Subject<int> OnMoveToBox;                                      // minimap swipe: -1, 0, +1
    engine::rx::Subject<std::pair<bool, engine::Transform*>> OnFollowTarget;   // started / stopped
    engine::rx::Subject<glm::vec3> OnMoveTweenEnd;                             // a target move tween arrived
    engine::rx::Subject<std::pair<CameraMode, CameraMode>> OnCameraModeChange; // (old, new)
    engine::rx::Subject<std::pair<float, glm::vec3>> OnMoveToLand;             // (dx, rig position) on release

    // ---- authored
    engine::Ref<engine::GameObject> ZoomInLimit;   // camera position at zoom 0
    engine::Ref<engine::GameObject> ZoomOutLimit;  // camera position at zoom 1
    engine::Ref<engine::GameObject> ZoomTarget;    // reference point of the shadow distance
    engine::Ref<engine::Camera> camera;
    bool rotateMode = false;
    engine::Ref<engine::GameObject> rotateAroundTransform;
    engine::Ref<engine::GameObject> handheldEffectParent;
    engine::Bounds bounds;
    int moveToBoxDiff = 50;
    engine::Bounds defaultBounds;
    engine::Bounds miniMapBounds;
    engine::Ref<engine::Component> spectateMode;
    engine::Ref<MinimapMode> minimapMode;
    engine::Ref<engine::Component> photographyModeMode;
    engine::Ref<engine::Camera> alwaysOnTopCamera;

    // 0 nearest, 1 farthest normal view, above 1 the minimap zone.
    float zoom = 0.5f;
    // Gate of the drag and pinch gesture; press and release still record.
    bool enableControl = true;

    // ---- camera
    // The authored camera, else the one on the rig object, else the scene's main camera.
    engine::Camera* Camera() const;
    const CameraControlSettings& ControlSettings() const;

    void EnableControl() { enableControl = true; }
    void DisableControl() { enableControl = false; }
    void EnableControl(bool enable) { enableControl = enable; }

    CameraMode cameraMode() const { return cameraMode_; }
    // Exits the old mode's handler, tells OnCameraModeChange (the rig still reads the old mode),
    // stores the mode and enters the new handler. The same mode again does nothing.
    void set_cameraMode(CameraMode mode);
    ICameraControlMode* ModeHandler(CameraMode mode) const;

    float defaultShadowDistance() const { return defaultShadowDistance_; }
    float defaultDistanceToZoomTarget() const { return defaultDistanceToZoomTarget_; }
    const CameraState& initialCameraState() const { return initialCameraState_; }
    // The zoom above which the minimap zone begins (its handler's, 1 without one).
    float EnterMinimapZoomLevel() const;

    // ---- zoom
    void Zoom(float deltaScale);
    void UpdateZoom(bool ignoreMinimapMode = false);
    void UpdateCamProperties();
    void UpdateCamPositionWithZoom();
    void UpdateCamClipPlanesWithZoom();
    void UpdateShadowDistance();

    // ---- position
    bool Move(const glm::vec3& newPosition);
    void Move(const glm::vec2& screenPosition);
    glm::vec3 GetCurrentPositon() const;
    // The ground point (y = 0) under a screen point, through the rig's camera.
    glm::vec3 GroundPoint(const glm::vec2& screenPosition) const;

    // ---- tweens for scripted sequences; each stops following first.
    engine::Tween GetMoveTween(const glm::vec3& targetPos, double duration = 1.0,
                               engine::Ease ease = engine::Ease::InOutSine);
    engine::Tween GetMoveTween(const glm::vec3& previousPos, const glm::vec2& targetPos);
    engine::Tween GetMoveTween(const glm::vec2& previousPos, const glm::vec2& targetPos);
    engine::Tween GetZoomTween(float toValue, double duration = 1.0, engine::Ease ease = engine::Ease::InOutSine);
    engine::Tween GetZoomToDefaultTween(double duration = 1.0);

    // ---- follow: ended by Unfollow, a move tween, the target's end, a pan, and in the world's
    // default view a zoom by the player.
    void FollowTarget(engine::Transform* target, const glm::vec3& offset = glm::vec3(0.0f));
    void Unfollow();
    bool following() const { return following_; }
    engine::GameObject* followTarget() const { return followingTarget_.get(); }

    // ---- capture and restore
    void CaptureCameraState();
    CameraState GetCurrentCameraState() const;
    // Puts back the held capture and frees it. Without a held capture nothing is restored (an
    // old pose could carry no parent and a zero lens) and a line is logged.
    void RestoreCameraState(bool ignoreTransform = false);
    bool cameraStateCaptured() const { return cameraStateCaptured_; }

    // ---- effects
    void AddCamEffect(IMainCameraEffect* effect);
    void RemoveCamEffect(IMainCameraEffect* effect);
    void OnCamPropertiesUpdated();

    void SetActiveCamera(bool active);
    // No virtual-camera shake rig exists in this engine: the switch is kept for the sequences
    // that call it and changes nothing on screen.
    void EnableHandheldEffect(bool enable) { handheldEffectEnabled_ = enable; }
    bool handheldEffectEnabled() const { return handheldEffectEnabled_; }

    // ---- map areas and the minimap zone
    // A map area joined the world: the pan limits grow to enclose its area's world box, the
    // minimap limits follow, and the current limits return to the normal ones.
    void OnMapAreaAdded(const engine::Bounds& areaBounds);
    void OnMapAreaAdded(const engine::Collider& areaCollider);
    // The opening flight of a map area along its landmark's "opening_camera" clip (HUD hidden,
    // rig gestures off), or with `stop` its closing clip back to the rig.
    engine::Task<void> PlayBoxCameraMovement(bool stop, std::string boxId);
    engine::Task<void> UpdateZoomMinimapMode(float zoomDuration, float targetZoomLevel, CameraMode nextMode);
    void UpdateCameraBoundsMinimapMode(float f);

    // ---- gestures (from the hub)
    void OnTransformed(const engine::TransformGesture& gesture);
    void OnTransformed(int pointerCount, glm::vec2 deltaPosition, float deltaScale, glm::vec2 screenPosition,
                       glm::vec2 previousScreenPosition);
    void OnPointerDown();
    void OnPointerUp();
    void Rotate(float deltaX);

    void SingletonInitialize() override;

    template <class V>
    void Fields(V& v) {
        v.Field("ZoomInLimit", ZoomInLimit);
        v.Field("ZoomOutLimit", ZoomOutLimit);
        v.Field("ZoomTarget", ZoomTarget);
        v.Field("camera", camera);
        v.Field("rotateMode", rotateMode);
        v.Field("rotateAroundTransform", rotateAroundTransform);
        v.Field("handheldEffectParent", handheldEffectParent);
        v.Field("moveToBoxDiff", moveToBoxDiff);
        v.Field("spectateMode", spectateMode);
        v.Field("minimapMode", minimapMode);
        v.Field("photographyModeMode", photographyModeMode);
        v.Field("alwaysOnTopCamera", alwaysOnTopCamera);
    }

protected:
    void Teardown() override;

private:
    void ClampRig();
    void DisposeFollow();
    void UpdateDebugBounds();

    CameraMode cameraMode_ = CameraMode::Default;
    float defaultShadowDistance_ = 0.0f;
    bool shadowDistanceRead_ = false;
    float defaultDistanceToZoomTarget_ = 0.0f;
    CameraState initialCameraState_;
    std::vector<IMainCameraEffect*> mainCamEffects_;
    glm::vec3 pointerDownPosition_{0.0f};
    engine::Ref<engine::GameObject> boundDebug_;
    engine::rx::Disposable zoomAnimationDisposable_;
    bool following_ = false;
    engine::Ref<engine::GameObject> followingTarget_;
    engine::rx::Disposable followDisposable_;
    CameraState state_;
    bool cameraStateCaptured_ = false;
    bool handheldEffectEnabled_ = false;
    std::vector<engine::rx::Disposable> gestureSubscriptions_;
    engine::rx::Disposable boxSubscription_;
};

}  // namespace plyfold
