/*
 * Puts finger handling around the shared step frame. The frame calls RunTask, which looks the
 * target up by path and hands it to ShowFinger; once the frame has answered, Run lowers the target
 * and hides the overlay as the flags ask. The target is kept in targetGO, so it outlasts the call
 * that found it.
 */
#include "tutorial/ShowFingerStep.h"

#include "engine/core/Log.h"
#include "engine/scene/FindGameObject.h"
#include "engine/scene/GameObject.h"
#include "tutorial/TutorialViewAccess.h"
#include "tutorial/TutorialViewController.h"

namespace plyfold {

// With startDelay 500 and finishDelay 300, a run that does its work waits 500 ms of real time
// twice, then 300 ms of real time inside the frame and 300 ms of game time here. A run that the
// frame skips leaves out the inner finish wait only.
engine::Task<bool> ShowFingerStep::Run(CancellationSource cancellation) {
    const engine::CancellationToken token = WaitToken(cancellation);
    co_await StepWaits::Realtime(startDelay, token);
    const bool answer = co_await SkipByUnlockConditionStep::Run(cancellation);
    if (ResetToppedTarget)
        if (TutorialFingerPanel* finger = TutorialViewAccess::FingerPanel()) finger->ResetToppedTarget();
    // Not tied to the answer: a skipped or failed run hides the overlay too.
    if (showFinger() && ResetFingerPanel)
        if (TutorialViewController* views = TutorialViewAccess::Controller()) views->ShowPanel(TutorialView::FINGER_PANEL, false);
    co_await StepWaits::GameTime(finishDelay, token);
    co_return answer;
}

engine::Task<bool> ShowFingerStep::RunTask(CancellationSource cancellation) {
    targetGO = engine::FindGameObject(TargetPath);
    if (!targetGO) {
        engine::Log::Error(name + " ShowFingerStep : target not found " + TargetPath);
        co_return false;
    }
    co_await ShowFinger(targetGO.get(), cancellation);
    co_return true;
}

engine::Task<bool> ShowFingerStep::ShowFinger(engine::GameObject* target, CancellationSource cancellation) {
    TutorialFingerPanel* finger = TutorialViewAccess::FingerPanel();
    TutorialViewController* views = TutorialViewAccess::Controller();
    if (!finger || !views) {
        engine::Log::Error(name + " ShowFingerStep : no tutorial view");
        co_return false;
    }
    if (pointingType == TutorialFingerPanel::PointingType::Nothing) {
        finger->StopShowing();
        co_return true;
    }
    finger->Setup(TutorialViewAccess::RectOf(target), pointingType, DialogKey, msgOffset, fingerSize, fingerOffset);
    engine::Sequence shown = views->ShowPanel(TutorialView::FINGER_PANEL, true);
    // Waiting on the page's own tween: a cancelled wait must not stop the overlay half faded in.
    if (WaitShowFinish) {
        engine::Task<void> ended = TutorialViewAccess::TweenEnd(shown, WaitToken(cancellation));
        co_await ended;
    }
    co_return true;
}

}  // namespace plyfold
