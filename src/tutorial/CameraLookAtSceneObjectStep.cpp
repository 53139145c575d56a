/*
 * Resolves the target object, then lets the base step fly to it through the overridden
 * GetTargetPos.
 */
#include "tutorial/CameraLookAtSceneObjectStep.h"

#include "engine/scene/GameObject.h"
#include "tutorial/TutorialManager.h"

namespace plyfold {

engine::Task<bool> CameraLookAtSceneObjectStep::RunTask(CancellationSource cancellation) {
    if (tempTarget) targetGO = TutorialManager::Instance()->ReleaseTempObject(tempTargetId);
    if (!targetGO) co_return false;
    co_await CameraControlStep::RunTask(std::move(cancellation));
    co_return true;
}

glm::vec3 CameraLookAtSceneObjectStep::GetTargetPos() {
    // Read once as the flight is prepared, so an object that moves later is not followed.
    if (targetGO) targetPos = targetGO->transform().position();
    return targetPos;
}

}  // namespace plyfold
