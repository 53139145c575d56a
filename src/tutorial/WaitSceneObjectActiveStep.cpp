#include "tutorial/WaitSceneObjectActiveStep.h"

#include "engine/core/Log.h"
#include "engine/scene/FindGameObject.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/TaskScheduler.h"

namespace plyfold {

engine::Task<bool> WaitSceneObjectActiveStep::RunTask(CancellationSource cancellation) {
    const engine::CancellationToken token = WaitToken(cancellation);
    target_ = engine::FindGameObject(TargetPath);
    if (!target_ && !WaitForCreate) {
        engine::Log::Error(name + " WaitSceneObjectActiveStep : target not found " + TargetPath);
        co_return false;
    }
    while (!target_) {
        // A pause below one millisecond still gives the frame back.
        if (interval >= 1)
            co_await StepWaits::Realtime(interval, token);
        else
            co_await engine::NextFrame(token);
        target_ = engine::FindGameObject(TargetPath);
    }
    co_return co_await WaitUntilStep::RunTask(std::move(cancellation));
}

bool WaitSceneObjectActiveStep::ConditionResult() {
    // An object destroyed while waited for is neither active nor switched on.
    const bool active = target_ && (checkActiveSelf ? target_->activeSelf() : target_->activeInHierarchy());
    return active == checkActive;
}

}  // namespace plyfold
