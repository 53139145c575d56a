/*
 * Runs a camera flight as a pair of calls: the start hangs the camera on a marker and plays one
 * clip, the stop plays a closing clip and hands control back. The rig's single captured pose links
 * the two, so a successful start has to come before either stop. Clip ends arrive through the
 * animator's finished stream, filtered by clip name.
 */
#include "camera/CameraMovementAnimHandler.h"

#include "camera/CameraControl.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "world/ModelMarkerDataHolder.h"
#include "world/ModelMarkerType.h"
#include "world/PlyfoldAnimPropsLoader.h"

namespace plyfold {

void CameraMovementAnimHandler::OnCreated() {
    markerDataHolder = GetComponent<ModelMarkerDataHolder>();
    animator = GetComponent<engine::Animator>();
    animPropsLoader = GetComponent<PlyfoldAnimPropsLoader>();
}

// The start watch's callback holds a raw this, so it must not outlive the component.
void CameraMovementAnimHandler::Teardown() {
    startWatch_.Dispose();
    stopWatch_.Dispose();
}

void CameraMovementAnimHandler::PlayFromStart(const std::string& animName) {
    if (!animator) return;
    animator->set_enabled(true);
    animator->Rebind();
    animator->Play(animName, 0.0f);
}

bool CameraMovementAnimHandler::StartCameraMovementAnim(const std::string& animName) {
    engine::GameObject* marker = nullptr;
    // The clip name is compared with the name of the record's parent object, and the first match
    // wins.
    if (markerDataHolder)
        if (const ModelMarkerDataList* cameras = markerDataHolder->OfType(ModelMarkerType::Camera))
            for (const auto& record : cameras->list)
                if (record && record->parent && record->parent->name() == animName) {
                    marker = record->parent.get();
                    break;
                }
    // Leaves before the rig is touched, so a failed start has no capture to restore and gestures
    // stay as they were.
    if (!marker) {
        engine::Log::Error("Camera marker not found: " + animName);
        return false;
    }
    CameraControl* rig = CameraControl::Instance();
    rig->enableControl = false;
    // Must precede the reparenting below, because the capture records the parent the camera hangs
    // from.
    rig->CaptureCameraState();
    if (engine::Camera* cam = rig->Camera()) cam->transform().SetParent(&marker->transform(), false);
    if (animPropsLoader) animPropsLoader->destroyPropsAfterAnimFinished = false;
    // Drops the watch of an earlier start, so replaying a clip reports its end once, not twice.
    startWatch_.Dispose();
    if (animator) {
        startWatch_ = animator->OnClipFinished()
                          .Where([animName](const std::string& clip) { return clip == animName; })
                          .First()
                          .Subscribe([this](const std::string& clip) { onAnimFinished.OnNext(clip); });
    }
    PlayFromStart(animName);
    return true;
}

engine::Task<void> CameraMovementAnimHandler::ClipFinished(const std::string& animName) {
    engine::TaskCompletionSource<void> done;
    stopWatch_.Dispose();
    if (animator) {
        stopWatch_ = animator->OnClipFinished()
                         .Where([animName](const std::string& clip) { return clip == animName; })
                         .First()
                         .Subscribe([done](const std::string&) mutable { done.TrySetResult(); });
    } else {
        // With no animator no report can come, so the task completes at once and the awaiting stop
        // does not hang.
        done.TrySetResult();
    }
    return done.GetTask();
}

engine::Task<void> CameraMovementAnimHandler::StopCameraMovement(const std::string& animName) {
    if (animPropsLoader) animPropsLoader->ClearProps();
    // Subscribes before the clip plays, so its end cannot be missed. animName is a reference and
    // is not read after the await.
    engine::Task<void> finished = ClipFinished(animName);
    PlayFromStart(animName);
    // The component may be destroyed while the clip runs; this reference lets the code after the
    // await notice and leave members alone.
    engine::Ref<CameraMovementAnimHandler> self = this;
    co_await finished;
    if (!self) co_return;
    if (animator) animator->set_enabled(false);
    CameraControl* rig = CameraControl::Instance();
    rig->enableControl = true;
    // The camera stays where the closing clip left it; its sideways offset moves onto the rig.
    rig->RestoreCameraState(true);
    if (animPropsLoader) animPropsLoader->destroyPropsAfterAnimFinished = true;
}

// Waits for no closing clip, and passes false so the captured transform is put back as well.
void CameraMovementAnimHandler::StopCameraMovementImmediately() {
    if (animator) animator->set_enabled(false);
    CameraControl::Instance()->RestoreCameraState(false);
}

}  // namespace plyfold
