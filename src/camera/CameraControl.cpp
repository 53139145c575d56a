/*
 * Drives the main camera through a rig: panning moves the rig within bounds, and zoom slides the
 * camera along the line between two marker objects. UpdateZoom is the usual way in for zoom
 * changes; it places the camera, refreshes shadow distance and clip planes, and tells the
 * registered effects last. The camera mode decides what a gesture does and which clip planes hold,
 * and during MinimapTransiting the flight in UpdateZoomMinimapMode writes the camera itself.
 * SingletonInitialize has to read the authored camera and shadow values before the first zoom
 * update, because later values are computed from them.
 */
#include "camera/CameraControl.h"

#include "app/AppInitialization.h"
#include "app/GameQuantityLevelAttribute.h"
#include "camera/CameraSettingManager.h"
#include "camera/CameraMovementAnimHandler.h"
#include "camera/CanvasGesture.h"
#include "camera/MinimapMode.h"
#include "camera/SelectionControl.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/ReactiveHelpers.h"
#include "screens/MainViewController.h"
#include "ui/ViewManager.h"
#include "engine/physics/SphereCollider.h"
#include "world/PlyfoldBox.h"
#include "world/PlyfoldBoxManager.h"
#include "world/PlyfoldLandmark.h"
#include "engine/input/ScreenLayer.h"
#include "engine/input/TransformGesture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/rx/FrameStreams.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tweens.h"

#include <glm/gtx/norm.hpp>

#include <algorithm>
#include <cmath>

namespace plyfold {

namespace {

// The pipeline settings the application shell keeps, else the engine's current ones.
std::shared_ptr<engine::RenderPipelineAsset> Pipeline() {
    if (AppInitialization::defaultRenderPipelineAsset) return AppInitialization::defaultRenderPipelineAsset;
    return engine::GraphicsSettings::currentRenderPipeline();
}

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    glm::vec3 d = to - from;
    float length = glm::length(d);
    // From 0 toward 10, a step of 4 gives 4 and a step of 12 gives 10, so the goal is not
    // overshot. The zero test keeps a negative step from dividing by zero.
    if (length <= maxStep || length == 0.0f) return to;
    return from + d / length * maxStep;
}

// The modes in which UpdateCamClipPlanesWithZoom drops the zoom-based planes for one fixed, wide
// range.
bool IsFarMode(CameraControl::CameraMode mode) {
    return mode == CameraControl::CameraMode::Minimap || mode == CameraControl::CameraMode::MinimapTransiting ||
           mode == CameraControl::CameraMode::PlayingZoomTween;
}

}  // namespace

engine::Camera* CameraControl::Camera() const {
    // The assigned camera wins, then one on this object, then the engine's main camera. There may
    // be none at all, so callers must expect null.
    if (auto* c = camera.get()) return c;
    if (auto* c = GetComponent<engine::Camera>()) return c;
    return engine::Camera::main();
}

const CameraControlSettings& CameraControl::ControlSettings() const {
    return CameraSettingManager::Instance()->ControlSettings;
}

ICameraControlMode* CameraControl::ModeHandler(CameraMode mode) const {
    engine::Component* handler = nullptr;
    switch (mode) {
    case CameraMode::Spectate: handler = spectateMode.get(); break;
    case CameraMode::Minimap: handler = minimapMode.get(); break;
    case CameraMode::Photography: handler = photographyModeMode.get(); break;
    default: break;
    }
    return dynamic_cast<ICameraControlMode*>(handler);
}

void CameraControl::set_cameraMode(CameraMode mode) {
    if (mode == cameraMode_) return;
    CameraMode old = cameraMode_;
    if (auto* handler = ModeHandler(old)) handler->OnExit();
    // Sent while cameraMode_ still holds the old mode, so a subscriber must take the new one from
    // the event. OnEnter below runs after the change.
    OnCameraModeChange.OnNext({old, mode});
    cameraMode_ = mode;
    if (auto* handler = ModeHandler(mode)) handler->OnEnter();
}

float CameraControl::EnterMinimapZoomLevel() const {
    // Without a minimap component the threshold is 1, the zoom at which the camera stands on
    // ZoomOutLimit.
    if (auto* minimap = minimapMode.get()) return minimap->EnterMinimapZoomLevel();
    return 1.0f;
}

// ---- zoom

void CameraControl::Zoom(float deltaScale) {
    // Zoom counts outward: a factor of 1.2 takes 0.2 off and brings the camera nearer, 0.9 adds
    // 0.1.
    zoom -= deltaScale - 1.0f;
    UpdateZoom(false);
}

// Applies the zoom field, which callers write first. With ignoreMinimapMode the camera stays on
// the zoom line beyond the threshold instead of being handed to the minimap component.
void CameraControl::UpdateZoom(bool ignoreMinimapMode) {
    if (cameraMode_ == CameraMode::MinimapTransiting) return;
    zoom = std::max(zoom, 0.0f);
    // Capped at the threshold, zoom cannot pass the test below, so this mode does not slip into
    // the minimap.
    if (cameraMode_ == CameraMode::EditDeco) zoom = std::min(zoom, EnterMinimapZoomLevel());
    if (zoom > EnterMinimapZoomLevel() && !ignoreMinimapMode) {
        // The zone flies the camera itself; a rig without one keeps the camera where it is.
        if (auto* minimap = minimapMode.get()) minimap->HandleZoomLevel(zoom);
    } else {
        UpdateCamPositionWithZoom();
    }
    // The camera is placed first, because shadow distance and clip planes are both computed from
    // where it now stands.
    UpdateShadowDistance();
    UpdateCamClipPlanesWithZoom();
    OnCamPropertiesUpdated();
}

void CameraControl::UpdateCamProperties() {
    UpdateShadowDistance();
    UpdateCamClipPlanesWithZoom();
    OnCamPropertiesUpdated();
}

void CameraControl::UpdateCamPositionWithZoom() {
    engine::Camera* cam = Camera();
    if (!cam || !ZoomInLimit || !ZoomOutLimit) return;
    // Zoom 0 is the near marker and 1 the far one. With heights of 10 and 110, zoom 0.4 puts the
    // camera at 50 and zoom 1.5 at 160.
    glm::vec3 in = ZoomInLimit->transform().position();
    glm::vec3 out = ZoomOutLimit->transform().position();
    // Unclamped: above 1 the line goes on beyond the far marker, up to the minimap view.
    cam->transform().set_position(in + (out - in) * zoom);
}

void CameraControl::UpdateCamClipPlanesWithZoom() {
    engine::Camera* cam = Camera();
    // A rig without its zoom line is not set up and leaves whatever camera it found alone.
    if (!cam || !ZoomOutLimit) return;
    float dCam = glm::length(cam->transform().localPosition());
    float dOut = glm::length(ZoomOutLimit->transform().localPosition());
    // How much farther out the camera is than the far marker, each measured from its own parent;
    // negative when it is nearer. A camera 40 units farther out gets a far plane 40 units deeper.
    float delta = dCam - dOut;
    float farPlane = initialCameraState_.farClipPlane + delta;
    float nearPlane;
    // The first matching band wins: zoom 0.07 gives 10 and 0.3 gives 20. From 0.75 on the near
    // plane moves with the camera instead.
    if (zoom < 0.05f) nearPlane = 3.0f;
    else if (zoom < 0.1f) nearPlane = 10.0f;
    else if (zoom < 0.5f) nearPlane = 20.0f;
    else if (zoom < 0.75f) nearPlane = 50.0f;
    else nearPlane = initialCameraState_.nearClipPlane + delta;
    // A negative delta could otherwise bring the near plane to zero or below, which a perspective
    // projection cannot use.
    nearPlane = std::max(nearPlane, 3.0f);
    // Comes after the floor of 3, so the near plane of 1 stands in these modes.
    if (IsFarMode(cameraMode_)) {
        nearPlane = 1.0f;
        farPlane = 7000.0f;
    }
    cam->set_nearClipPlane(nearPlane);
    cam->set_farClipPlane(farPlane);
    if (auto pipeline = Pipeline()) pipeline->supportsCameraDepthTexture = zoom <= EnterMinimapZoomLevel();
}

void CameraControl::UpdateShadowDistance() {
    auto pipeline = Pipeline();
    engine::Camera* cam = Camera();
    if (!pipeline || !cam || !ZoomTarget) return;
    // Shadow reach grows with the viewing distance: with a default of 200 at distance 100, a
    // camera at 50 gets 100 and one at 300 gets 600, unless the quality level's cap is lower.
    float distance = glm::distance(cam->transform().position(), ZoomTarget->transform().position());
    // A rig whose default view sits on its zoom target has no scale to go by: the default holds.
    float scaled = defaultDistanceToZoomTarget_ > 0.0f
                       ? distance * defaultShadowDistance_ / defaultDistanceToZoomTarget_
                       : defaultShadowDistance_;
    const GameQuantityLevelAttribute* level = GameQuantityLevelAttribute::Of(engine::QualitySettings::GetQualityLevel());
    float cap = level ? level->maxShadowDistance : GameQuantityLevelAttribute{}.maxShadowDistance;
    pipeline->shadowDistance = std::min(scaled, cap);
}

// ---- position

bool CameraControl::Move(const glm::vec3& newPosition) {
    // A point that is not a number would leave the rig, and with it the camera, nowhere for good.
    if (!std::isfinite(newPosition.x) || !std::isfinite(newPosition.y) || !std::isfinite(newPosition.z)) return true;
    glm::vec3 lo = bounds.min();
    glm::vec3 hi = bounds.max();
    glm::vec3 p = newPosition;
    // std::clamp is undefined when the low end exceeds the high end, so an inverted axis collapses
    // onto its high end: limits of 5 and 3 put the rig at 3.
    for (int axis = 0; axis < 3; ++axis) p[axis] = std::clamp(p[axis], std::min(lo[axis], hi[axis]), hi[axis]);
    transform().set_position(p);
    return true;
}

void CameraControl::Move(const glm::vec2& screenPosition) { Move(GroundPoint(screenPosition)); }

glm::vec3 CameraControl::GetCurrentPositon() const { return transform().position(); }

glm::vec3 CameraControl::GroundPoint(const glm::vec2& screenPosition) const {
    engine::Camera* cam = Camera();
    // Without a camera both ends of a drag map to the origin, so their difference is zero and the
    // rig stays put.
    if (!cam) return glm::vec3(0.0f);
    return SelectionControl::HorizontalLinePosition(*cam, screenPosition);
}

// Changing bounds does not move the rig, so this is run after they change.
void CameraControl::ClampRig() { Move(transform().position()); }

// ---- tweens

engine::Tween CameraControl::GetMoveTween(const glm::vec3& targetPos, double duration, engine::Ease ease) {
    // A running follow writes the rig's position every frame and would overwrite the tween's
    // steps. It ends when the tween is built, not when it first plays.
    Unfollow();
    engine::Transform* rig = &transform();
    // The target is not clamped: a sequence may look beyond the limits; the next pan snaps back.
    return engine::Tweens::To<glm::vec3>(
               gameObject(), [rig] { return rig->position(); }, [rig](const glm::vec3& p) { rig->set_position(p); },
               targetPos, duration)
        .SetEase(ease)
        .OnComplete([this, targetPos] { OnMoveTweenEnd.OnNext(targetPos); });
}

engine::Tween CameraControl::GetMoveTween(const glm::vec3& previousPos, const glm::vec2& targetPos) {
    Unfollow();
    glm::vec2 seen(0.0f);
    if (engine::Camera* cam = Camera()) seen = glm::vec2(cam->WorldToScreenPoint(previousPos));
    // Ground seen minus ground wanted: with x 30 under the first point and 10 under the second,
    // the rig moves by +20, which brings the first spot to the target point on the screen.
    glm::vec3 offset = GroundPoint(seen) - GroundPoint(targetPos);
    engine::Transform* rig = &transform();
    return engine::Tweens::To<glm::vec3>(
        gameObject(), [rig] { return rig->position(); }, [rig](const glm::vec3& p) { rig->set_position(p); },
        rig->position() + offset, 1.0);
}

engine::Tween CameraControl::GetMoveTween(const glm::vec2& previousPos, const glm::vec2& targetPos) {
    Unfollow();
    // The same shift, with both points already on the screen. The end point is fixed from the
    // rig's place at this moment, so moving the rig before the tween plays does not shift it.
    glm::vec3 offset = GroundPoint(previousPos) - GroundPoint(targetPos);
    engine::Transform* rig = &transform();
    return engine::Tweens::To<glm::vec3>(
        gameObject(), [rig] { return rig->position(); }, [rig](const glm::vec3& p) { rig->set_position(p); },
        rig->position() + offset, 1.0);
}

// Each step ignores the minimap zone, so a sequence's tween crosses the threshold and simply
// moves the camera along the extended line.
engine::Tween CameraControl::GetZoomTween(float toValue, double duration, engine::Ease ease) {
    return engine::Tweens::To<float>(
               gameObject(), [this] { return zoom; },
               [this](const float& z) {
                   // UpdateZoom works from the field, so the value goes in first; it may then be
                   // raised to 0 or, in EditDeco, cut to the minimap threshold.
                   zoom = z;
                   UpdateZoom(true);
               },
               toValue, duration)
        .SetEase(ease);
}

engine::Tween CameraControl::GetZoomToDefaultTween(double duration) {
    return GetZoomTween(ControlSettings().ZoomDefault, duration, engine::Ease::InOutSine);
}

// ---- follow

void CameraControl::FollowTarget(engine::Transform* target, const glm::vec3& offset) {
    followingTarget_ = target ? target->gameObject() : nullptr;
    if (!target) {
        Unfollow();
        return;
    }
    // A second target replaces the first loop, as two loops would pull the rig toward both goals
    // each frame. No stop event is sent for the first target.
    followDisposable_.Dispose();
    following_ = true;
    engine::Ref<engine::GameObject> followed = target->gameObject();
    // The step grows by 2 units every frame: the camera accelerates toward the target and, once
    // there, stays locked to it.
    followDisposable_ = engine::rx::EveryUpdate().Subscribe([this, followed, offset](std::int64_t n) {
        engine::GameObject* go = followed.get();
        if (!go) {
            Unfollow();
            return;
        }
        glm::vec3 goal = go->transform().position() + offset;
        // Going through Move keeps the limits, so a target beyond them leaves the rig at the edge.
        // Tick 1 may move 2 units, tick 2 may move 4 and tick 3 may move 6.
        Move(MoveTowards(transform().position(), goal, 2.0f * static_cast<float>(n)));
    });
    OnFollowTarget.OnNext({true, target});
}

void CameraControl::Unfollow() {
    if (!following_) return;
    // Cleared before the event, so a subscriber that calls Unfollow itself returns at the test
    // above and sends no second one.
    following_ = false;
    engine::GameObject* go = followingTarget_.get();
    OnFollowTarget.OnNext({false, go ? &go->transform() : nullptr});
    followingTarget_ = nullptr;
    DisposeFollow();
}

void CameraControl::DisposeFollow() { followDisposable_.Dispose(); }

// ---- capture and restore

CameraControl::CameraState CameraControl::GetCurrentCameraState() const {
    CameraState s;
    engine::Camera* cam = Camera();
    if (!cam) return s;
    engine::Transform& t = cam->transform();
    // The pose below is local and has meaning only with this parent. If the parent is gone by the
    // time of the restore, the camera is left without one.
    s.parent = t.parent() ? t.parent()->gameObject() : nullptr;
    s.position = t.localPosition();
    s.rotation = t.localRotation();
    s.scale = t.localScale();
    s.fieldOfView = cam->fieldOfView();
    s.nearClipPlane = cam->nearClipPlane();
    s.farClipPlane = cam->farClipPlane();
    return s;
}

void CameraControl::CaptureCameraState() {
    // Nested sequences keep the first pose: the outermost one brings the camera home.
    if (cameraStateCaptured_) return;
    state_ = GetCurrentCameraState();
    cameraStateCaptured_ = true;
}

void CameraControl::RestoreCameraState(bool ignoreTransform) {
    if (!cameraStateCaptured_) {
        engine::Log::Warning("RestoreCameraState without a captured camera state");
        return;
    }
    // A capture serves one restore. The flag falls even when no camera is found, so the next
    // capture starts afresh.
    cameraStateCaptured_ = false;
    engine::Camera* cam = Camera();
    if (!cam) return;
    engine::Transform& t = cam->transform();
    engine::GameObject* parent = state_.parent.get();
    // The parent goes back first, because the local values read or written below are relative to
    // it.
    t.SetParent(parent ? &parent->transform() : nullptr, true);
    if (ignoreTransform) {
        // Where the sequence left the camera stays; its sideways offset moves onto the rig.
        glm::vec3 local = t.localPosition();
        // A camera left at local x 12 goes to 0 while the rig moves 12 along world x, which keeps
        // the view for a camera under an unturned, unscaled rig. The rig is set without Move, so
        // bounds apply only from the next Move on.
        float dx = local.x;
        local.x = 0.0f;
        t.set_localPosition(local);
        glm::vec3 rig = transform().position();
        rig.x += dx;
        transform().set_position(rig);
    } else {
        t.set_localPosition(state_.position);
        t.set_localRotation(state_.rotation);
        t.set_localScale(state_.scale);
    }
    // The lens values return in both cases. Zoom is not part of the captured state and keeps its
    // value.
    cam->set_fieldOfView(state_.fieldOfView);
    cam->set_nearClipPlane(state_.nearClipPlane);
    cam->set_farClipPlane(state_.farClipPlane);
    OnCamPropertiesUpdated();
}

// ---- effects

void CameraControl::AddCamEffect(IMainCameraEffect* effect) {
    if (!effect) return;
    // The list keeps a plain pointer, so an effect must be removed before it dies. It is also
    // called at once, or it would not learn the current planes until the next change.
    mainCamEffects_.push_back(effect);
    effect->OnCamPropertiesUpdated(Camera());
}

void CameraControl::RemoveCamEffect(IMainCameraEffect* effect) {
    mainCamEffects_.erase(std::remove(mainCamEffects_.begin(), mainCamEffects_.end(), effect), mainCamEffects_.end());
}

void CameraControl::OnCamPropertiesUpdated() {
    // A missing camera is passed on as null, so each effect has to test for it.
    engine::Camera* cam = Camera();
    // A copy: an effect may deactivate objects whose effects unregister meanwhile.
    std::vector<IMainCameraEffect*> effects = mainCamEffects_;
    for (IMainCameraEffect* effect : effects)
        if (std::find(mainCamEffects_.begin(), mainCamEffects_.end(), effect) != mainCamEffects_.end())
            effect->OnCamPropertiesUpdated(cam);
}

void CameraControl::SetActiveCamera(bool active) {
    engine::Camera* cam = Camera();
    if (!cam) return;
    cam->set_enabled(active);
    if (auto* layer = cam->GetComponent<engine::ScreenLayer>()) layer->set_enabled(active);
}

// ---- map areas and the minimap zone

void CameraControl::OnMapAreaAdded(const engine::Bounds& areaBounds) {
    defaultBounds.Encapsulate(areaBounds);
    glm::vec3 c = defaultBounds.center;
    // A map 1000 wide leaves the minimap rig 800 in x, 100 in from each side; one 150 wide leaves
    // it 0.
    glm::vec3 s = defaultBounds.size();
    // In the minimap the rig's z is pinned to 100 and its x range is 200 narrower than the map; a
    // map narrower than that pins x to its middle (a negative range would pin it 100 off to a side).
    miniMapBounds = engine::Bounds(glm::vec3(c.x, c.y, 100.0f), glm::vec3(std::max(s.x - 200.0f, 0.0f), s.y, 0.0f));
    bounds = defaultBounds;
    UpdateDebugBounds();
}

void CameraControl::OnMapAreaAdded(const engine::Collider& areaCollider) { OnMapAreaAdded(areaCollider.bounds()); }

// For inspection only: a disabled box mirrors the current limits and takes part in nothing.
void CameraControl::UpdateDebugBounds() {
    if (!boundDebug_) {
        engine::GameObject* go = engine::GameObject::Create("DebugBounds", gameObject()->scene());
        go->transform().SetParent(&transform(), true);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->set_enabled(false);
        boundDebug_ = go;
    }
    if (auto* box = boundDebug_->GetComponent<engine::BoxCollider>()) {
        box->set_size(bounds.extents * 2.0f);
        box->set_center(bounds.center);
    }
}

void CameraControl::UpdateCameraBoundsMinimapMode(float f) {
    // 0 stands for the normal limits and 1 for the minimap's. Widths of 1000 and 800 give 900 at
    // 0.5.
    f = std::clamp(f, 0.0f, 1.0f);
    glm::vec3 centre = defaultBounds.center + (miniMapBounds.center - defaultBounds.center) * f;
    glm::vec3 size = defaultBounds.size() + (miniMapBounds.size() - defaultBounds.size()) * f;
    bounds = engine::Bounds(centre, size);
    // The new limits may no longer contain the rig, and this pulls it back in.
    ClampRig();
}

engine::Task<void> CameraControl::UpdateZoomMinimapMode(float zoomDuration, float targetZoomLevel, CameraMode nextMode) {
    set_cameraMode(CameraMode::MinimapTransiting);
    float from = zoom;
    float to = targetZoomLevel;
    float lo = std::min(from, to);
    float hi = std::max(from, to);
    // The callback below is not mutable, so its captured copies cannot change; the elapsed seconds
    // live behind a shared pointer instead.
    auto t = std::make_shared<float>(0.0f);
    zoomAnimationDisposable_.Dispose();
    engine::Ref<CameraControl> self = this;
    // Linear in time, without easing; the bounds blend from the normal limits to the minimap's.
    zoomAnimationDisposable_ = ReactiveHelpers::TimerUpdateInterval(zoomDuration).Subscribe(
        [self, from, to, lo, hi, zoomDuration, t](std::int64_t) {
            CameraControl* rig = self.get();
            if (!rig) return;
            // Time is read before it is advanced, so the first tick shows the starting zoom. From
            // 1 to 2 over 0.5 seconds, 0.25 seconds gives 1.5; the clamp holds a tick that comes
            // late.
            float z = zoomDuration > 0.0f ? from + (to - from) * *t / zoomDuration : to;
            rig->zoom = std::clamp(z, lo, hi);
            *t += static_cast<float>(engine::Time::deltaTime());
            // The share of the way from the lower zoom to the higher, whichever way the flight
            // goes: outward it climbs from 0 to 1, inward it falls from 1 to 0.
            rig->UpdateCameraBoundsMinimapMode(hi > lo ? (rig->zoom - lo) / (hi - lo) : 1.0f);
            rig->UpdateCamPositionWithZoom();
            rig->UpdateCamClipPlanesWithZoom();
            rig->OnCamPropertiesUpdated();
        });
    co_await engine::Delay(zoomDuration);
    CameraControl* rig = self.get();
    if (!rig) co_return;
    // Ticks and delay run independently, so the ticks are stopped and the exact end values
    // written; the last tick alone may fall short of the goal.
    rig->zoomAnimationDisposable_.Dispose();
    rig->zoom = to;
    rig->UpdateCameraBoundsMinimapMode(from > to ? 0.0f : 1.0f);
    rig->UpdateCamPositionWithZoom();
    rig->UpdateCamClipPlanesWithZoom();
    rig->UpdateShadowDistance();
    rig->OnCamPropertiesUpdated();
    // The mode changes last, so the next handler's OnEnter finds zoom, limits and camera at their
    // end values.
    rig->set_cameraMode(nextMode);
}

// Two halves of one presentation. The first call hides the main view, plays the opening clip and
// finishes when the clip reports its end; a later call with stop set ends the movement and shows
// the main view again.
engine::Task<void> CameraControl::PlayBoxCameraMovement(bool stop, std::string boxId) {
    PlyfoldBox* box = PlyfoldBoxManager::Instance()->GetBox(boxId);
    CameraMovementAnimHandler* handler =
        box && box->landmark ? box->landmark->gameObject()->GetComponentInChildren<CameraMovementAnimHandler>() : nullptr;
    if (!handler) {
        engine::Log::Error("No camera movement for box " + boxId);
        co_return;
    }
    engine::Ref<CameraMovementAnimHandler> keep = handler;
    MainViewController* hud = ViewManager::Exists() ? ViewManager::Instance()->GetMainViewController() : nullptr;
    if (!stop) {
        // Holds until the next UpdateShadowDistance, which computes the value from the camera's
        // distance again.
        if (auto pipeline = Pipeline()) pipeline->shadowDistance = 1000.0f;
        if (hud) hud->Show(false, false);
        // The first report of the clip's end is taken before the clip can end.
        engine::TaskCompletionSource<void> arrived;
        engine::rx::Disposable watch =
            handler->onAnimFinished.AsObservable().First().Subscribe([arrived](const std::string&) mutable {
                arrived.TrySetResult();
            });
        if (!handler->StartCameraMovementAnim("opening_camera")) {
            watch.Dispose();
            co_return;
        }
        co_await engine::NextFrame();
        if (!keep) co_return;
        // Not awaited: the box animation runs beside the camera clip, and only the clip's end is
        // waited for.
        box->PlayBoxAnim(PlyfoldBox::BoxAnimType::Opening, 2.0f).Forget();
        co_await arrived.GetTask();
        watch.Dispose();
    } else {
        co_await handler->StopCameraMovement("opening_camera_end");
        // Looked up anew rather than taken from hud, since the view may have changed during the
        // wait.
        if (ViewManager::Exists())
            if (auto* shown = ViewManager::Instance()->GetMainViewController()) shown->Show(true, false);
    }
}

// ---- gestures

void CameraControl::OnTransformed(const engine::TransformGesture& gesture) {
    OnTransformed(gesture.PointerCount(), gesture.DeltaPosition(), gesture.DeltaScale(), gesture.ScreenPosition(),
                  gesture.PreviousScreenPosition());
}

void CameraControl::OnTransformed(int pointerCount, glm::vec2 deltaPosition, float deltaScale,
                                  glm::vec2 screenPosition, glm::vec2 previousScreenPosition) {
    // Stops pan, pinch and rotation alike; the pointer handlers further down do not look at it.
    if (!enableControl) return;
    if (pointerCount == 2) {
        // The player zooming the world view takes the camera back from a follow (the new animal's
        // presentation leaves one running), so the view stops drifting after the animal; decoration
        // mode keeps its chosen animal followed while the player zooms in on it.
        if (cameraMode_ == CameraMode::Default) Unfollow();
        // Spreading the fingers (a factor above 1) zooms in.
        zoom -= deltaScale - 1.0f;
        UpdateZoom(false);
    } else if (pointerCount == 1 && rotateMode) {
        Rotate(deltaPosition.x);
    } else if (pointerCount == 1) {
        Unfollow();
        // The ground under the finger stays under the finger.
        glm::vec3 p = GroundPoint(screenPosition);
        // If the ground under the finger went from x 10 to 14, the rig moves by -4. Both points
        // are taken with the camera where it is now, before the move.
        glm::vec3 q = GroundPoint(previousScreenPosition);
        Move(transform().position() + q - p);
    }
}

void CameraControl::Rotate(float deltaX) {
    int width = engine::Screen::width();
    if (width <= 0) return;
    // Measured against the screen width, so the same share of any screen turns the same angle:
    // half the width at a RotationSpeed of 90 gives 45 degrees.
    float degrees = deltaX / static_cast<float>(width) * ControlSettings().RotationSpeed;
    glm::vec3 pivot = rotateAroundTransform ? rotateAroundTransform->transform().position() : glm::vec3(0.0f);
    glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
    engine::Transform& t = transform();
    // Position and rotation take the same turn about the vertical axis, so the rig circles the
    // pivot at constant height with an unchanged view of it. The limits are not applied here.
    t.SetPositionAndRotation(pivot + turn * (t.position() - pivot), turn * t.rotation());
}

// Kept for OnPointerUp, which measures a swipe by how far the rig travelled, not the finger.
void CameraControl::OnPointerDown() { pointerDownPosition_ = transform().position(); }

void CameraControl::OnPointerUp() {
    glm::vec3 rig = transform().position();
    float dx = pointerDownPosition_.x - rig.x;
    if (cameraMode_ == CameraMode::Default) {
        OnMoveToLand.OnNext({dx, rig});
    } else if (cameraMode_ == CameraMode::Minimap) {
        // With a moveToBoxDiff of 50, a dx of 80 gives 1, -80 gives -1 and 30 gives 0. The 0 is
        // sent too, so subscribers also hear of a release that was no swipe.
        int swipe = std::abs(dx) > static_cast<float>(moveToBoxDiff) ? (dx > 0 ? 1 : -1) : 0;
        OnMoveToBox.OnNext(swipe);
    }
}

// ---- lifecycle

void CameraControl::SingletonInitialize() {
    if (!camera) camera = GetComponent<engine::Camera>();
    if (auto pipeline = Pipeline()) {
        // Read before UpdateZoom below first overwrites it: it is the base for scaling and the
        // value Teardown puts back.
        defaultShadowDistance_ = pipeline->shadowDistance;
        shadowDistanceRead_ = true;
    }
    float zoomDefault = ControlSettings().ZoomDefault;
    if (ZoomInLimit && ZoomOutLimit && ZoomTarget) {
        glm::vec3 in = ZoomInLimit->transform().position();
        glm::vec3 out = ZoomOutLimit->transform().position();
        // Clamped, unlike the camera's own position: a default zoom above 1 is measured at the far
        // marker.
        glm::vec3 atDefault = in + (out - in) * std::clamp(zoomDefault, 0.0f, 1.0f);
        defaultDistanceToZoomTarget_ = glm::distance(ZoomTarget->transform().position(), atDefault);
    }
    // Taken before the first zoom update, which overwrites the very clip planes that later updates
    // start from.
    initialCameraState_ = GetCurrentCameraState();
    zoom = zoomDefault;
    UpdateZoom(false);

    CanvasGesture* hub = CanvasGesture::Instance();
    // An event may arrive after the rig is destroyed; this reference then tests false, where a
    // captured this would dangle.
    engine::Ref<CameraControl> self = this;
    // Boxes spawned before the rig are not replayed: the rig starts before the map areas.
    boxSubscription_ = PlyfoldBoxManager::Instance()->boxDict.ObserveAdd().Subscribe(
        [self](const engine::rx::DictionaryAddEvent<std::string, PlyfoldBox*>& e) {
            if (self && e.value && e.value->areaCollider) self->OnMapAreaAdded(*e.value->areaCollider);
        });
    gestureSubscriptions_.push_back(hub->OnTransformedAsObservable().Subscribe([self](engine::TransformGesture* g) {
        if (self && g) self->OnTransformed(*g);
    }));
    gestureSubscriptions_.push_back(hub->OnPointerDownAsObservable().Subscribe([self](engine::PressGesture*) {
        if (self) self->OnPointerDown();
    }));
    gestureSubscriptions_.push_back(hub->OnPointerUpAsObservable().Subscribe([self](engine::ReleaseGesture*) {
        if (self) self->OnPointerUp();
    }));
}

void CameraControl::Teardown() {
    for (auto& s : gestureSubscriptions_) s.Dispose();
    gestureSubscriptions_.clear();
    followDisposable_.Dispose();
    zoomAnimationDisposable_.Dispose();
    boxSubscription_.Dispose();
    // The pipeline settings are shared with the rest of the program and would keep the rig's last
    // value. They are put back only if the default was really read at the start.
    if (auto pipeline = Pipeline(); pipeline && shadowDistanceRead_) pipeline->shadowDistance = defaultShadowDistance_;
}

}  // namespace plyfold
