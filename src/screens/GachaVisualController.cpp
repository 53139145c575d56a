/*
 * Shows the gacha machine in place of the world view and plays its draw. The expected order is
 * ShowGachaStage, PlayGachaAnim, possibly SkipGachaAnim, then Cleanup. The draw is a routine timed
 * by the length of the spin clip, and skipped_ is how a skip tells that routine not to report its
 * end. References to the model are bound lazily, in Start or when the stage is first shown.
 */
#include "screens/GachaVisualController.h"

#include "animals/anim/AnimationClipDataHolder.h"
#include "app/audio/PlaySFX.h"
#include "camera/CameraControl.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "foundation/RoutineWrapper.h"
#include "world/ModelMarkerDataHolder.h"
#include "world/ModelMarkerType.h"

#include <exception>

namespace plyfold {

namespace {

// Takes the first marker of the type and gives the object it belongs to, or null when the table,
// the type or the entry is absent.
engine::GameObject* FirstMarkerObject(ModelMarkerDataHolder* holder, ModelMarkerType type) {
    if (!holder) return nullptr;
    const ModelMarkerDataList* list = holder->OfType(type);
    if (!list || list->list.empty() || !list->list.front()) return nullptr;
    return list->list.front()->parent.get();
}

}  // namespace

GachaVisualController::GachaVisualController() = default;
GachaVisualController::~GachaVisualController() = default;

// PlayGachaAnim does nothing until the routine wrapper is made here.
void GachaVisualController::Start() {
    playGachaAnimRoutine_ = std::make_unique<RoutineWrapper>(this, [this] { return PlayGachaAnimSequence(); });
    if (!playSFX) playSFX = GetComponent<PlaySFX>();
    BindModel();
}

// Can be called repeatedly: only references that are still null are looked up, so ones already set
// are kept.
void GachaVisualController::BindModel() {
    if (gachaModel) {
        if (!gachaAnimator) gachaAnimator = gachaModel->GetComponentInChildren<engine::Animator>(true);
        if (!markerDataHolder) markerDataHolder = gachaModel->GetComponentInChildren<ModelMarkerDataHolder>(true);
    }
    // A machine placed from a model file is built when the stage first shows: until then its
    // marker table would be read empty, and stay so.
    if (!gachaAnimator) return;
    if (!gachaOutcomeMarker) gachaOutcomeMarker = FirstMarkerObject(markerDataHolder.get(), ModelMarkerType::GachaBall);
    if (!cameraMarker) {
        cameraMarker = FirstMarkerObject(markerDataHolder.get(), ModelMarkerType::GachaCamera);
        if (gachaCam && cameraMarker) {
            // The marker looks out of the machine; the camera looks back at it.
            engine::Transform& t = gachaCam->transform();
            // Parented without keeping the world pose, then zeroed, so the camera sits exactly on
            // the marker and follows it.
            t.SetParent(&cameraMarker->transform(), false);
            t.set_localPosition(glm::vec3(0.0f));
            t.set_localEulerAngles(glm::vec3(0.0f, 180.0f, 0.0f));
        }
    }
}

void GachaVisualController::OnDisabled() {
    // Leaving the scene with the stage up must not leave the world without its camera.
    if (needCleanup_) {
        // Lowered first, so another disable without a new show in between leaves the world camera
        // alone.
        needCleanup_ = false;
        Cleanup();
    }
}

void GachaVisualController::SetWorldCameraEnabled(bool enabled) {
    if (!CameraControl::Exists()) return;
    if (engine::Camera* world = CameraControl::Instance()->camera.get()) world->set_enabled(enabled);
}

void GachaVisualController::ShowGachaStage() {
    needCleanup_ = true;
    skipped_ = false;
    SetWorldCameraEnabled(false);
    // The object must be active before BindModel, because a machine built on first show has no
    // animator to find until then.
    if (sceneObject) sceneObject->SetActive(true);
    // A machine placed from a model file is built when the stage first shows, after start.
    if (!gachaAnimator || !cameraMarker) BindModel();
    if (gachaAnimator) gachaAnimator->Play(idleAnimName);
}

void GachaVisualController::PlayGachaAnim() {
    skipped_ = false;
    if (playGachaAnimRoutine_) playGachaAnimRoutine_->StartRoutine();
}

void GachaVisualController::SkipGachaAnim() {
    // The trigger moves the animator on, but the routine is not stopped: it waits out the clip,
    // finds skipped_ set and raises no event.
    if (gachaAnimator) gachaAnimator->SetTrigger(skipAnimName);
    skipped_ = true;
    if (playSFX) playSFX->StopLast();
    PlaySound("reveal");
}

void GachaVisualController::Cleanup() {
    SetWorldCameraEnabled(true);
    if (sceneObject) sceneObject->SetActive(false);
    if (gachaAnimator) gachaAnimator->Rebind();
}

void GachaVisualController::PlaySound(const std::string& name) {
    if (playSFX) playSFX->Play(name, true);
}

// Gives 0 when the animator or the clip is missing, so the draw ends without a timed wait and the
// flow waiting for it still goes on.
float GachaVisualController::SpinLength() const {
    if (!gachaAnimator) return 0.0f;
    auto* clips = gachaAnimator->GetComponent<AnimationClipDataHolder>();
    if (!clips || !clips->Contains(spinAnimName)) {
        engine::Log::Warning("Gacha stage has no clip " + spinAnimName);
        return 0.0f;
    }
    return clips->GetAnimClipLength(spinAnimName);
}

engine::Routine GachaVisualController::PlayGachaAnimSequence() {
    PlaySound("draw");
    float length = SpinLength();
    if (gachaAnimator) gachaAnimator->SetTrigger(spinAnimName);
    // The event follows the clip's length, not the animator's state: a clip of 2.5 seconds raises
    // it about 2.5 seconds after the trigger.
    co_yield engine::WaitForSeconds{length};
    if (!skipped_) OnAnimationFinished.OnNext(engine::rx::Unit{});
    skipped_ = false;
    if (playSFX) playSFX->StopLast();
    PlaySound("reveal");
}

}  // namespace plyfold
