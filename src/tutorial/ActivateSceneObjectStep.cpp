/*
 * Finds the object before the start delay, so a wrong path fails without waiting, and switches it
 * between the two delays.
 */
#include "tutorial/ActivateSceneObjectStep.h"

#include "engine/scene/FindGameObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace plyfold {

engine::Task<bool> ActivateSceneObjectStep::Run(CancellationSource cancellation) {
    engine::Ref<engine::GameObject> target = engine::FindGameObject(Path, true);
    if (!target) co_return false;
    const engine::CancellationToken token = WaitToken(cancellation);
    co_await StepWaits::Realtime(startDelay, token);
    // The object may have gone during the delay.
    if (!target) co_return false;
    // The path is not looked up again: an object that replaced the first during the delay is not
    // switched.
    target->SetActive(Active);
    co_await StepWaits::Realtime(finishDelay, token);
    co_return true;
}

}  // namespace plyfold
