/*
 * Shows the finger at a target, waits until the button's page accepts presses, then waits for the
 * tap. RunTask does this work and records a real tap in tapped_; Run wraps it and cancels the
 * tutorial afterwards if asked. While a separate button is awaited under a highlight, RaycastOff
 * keeps the highlighted target from catching the tap.
 */
#include "tutorial/ClickButtonStep.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/FindGameObject.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "tutorial/TutorialViewAccess.h"
#include "ui/ViewPanel.h"

namespace plyfold {
namespace {

// Hit-testing under the lifted target comes back however the wait for the tap ends.
class RaycastOff {
public:
    explicit RaycastOff(bool active) : active_(active) {
        if (!active_) return;
        if (TutorialFingerPanel* finger = TutorialViewAccess::FingerPanel()) finger->SetHighlightTargetRaycast(false);
    }
    // Runs on cancellation and exceptions too. The panel is fetched again because it may have gone
    // during the wait.
    ~RaycastOff() {
        if (!active_) return;
        if (TutorialFingerPanel* finger = TutorialViewAccess::FingerPanel()) finger->SetHighlightTargetRaycast(true);
    }
    RaycastOff(const RaycastOff&) = delete;
    RaycastOff& operator=(const RaycastOff&) = delete;

private:
    bool active_;
};

}  // namespace

engine::Task<bool> ClickButtonStep::Run(CancellationSource cancellation) {
    const bool answer = co_await ShowFingerStep::Run(cancellation);
    // tapped_ keeps a true answer reached without a tap from cancelling the run.
    if (answer && tapped_ && cancelTutorial && cancellation) cancellation->Cancel();
    co_return answer;
}

engine::Task<bool> ClickButtonStep::RunTask(CancellationSource cancellation) {
    // Cleared so that a tap from an earlier run of this step does not count.
    tapped_ = false;
    targetGO = engine::FindGameObject(TargetPath);
    if (!targetGO) {
        engine::Log::Error(name + " ClickButtonStep : target not found " + TargetPath);
        co_return false;
    }
    if (!co_await ShowFinger(targetGO.get(), cancellation)) co_return false;
    buttonGO = targetGO;
    if (!ButtonPath.empty()) {
        if (engine::GameObject* named = engine::FindGameObject(ButtonPath)) {
            buttonGO = named;
        } else {
            // A wrong ButtonPath is logged but not fatal: the target itself then serves as the
            // button.
            engine::Log::Error("ClickButtonStep : button not found " + ButtonPath);
        }
    }
    engine::Ref<engine::Button> button = buttonGO ? buttonGO->GetComponent<engine::Button>() : nullptr;
    if (!button) co_return false;

    // When the target is the button, its hit-testing must stay on or it could not be tapped.
    const bool separate = buttonGO.get() != targetGO.get();
    const bool highlight = TutorialFingerPanel::Has(pointingType, TutorialFingerPanel::PointingType::Highlight);
    if (highlight)
        if (TutorialFingerPanel* finger = TutorialViewAccess::FingerPanel()) finger->FullScreenButtonSwitch(true);
    {
        // The lifted element must not catch a tap meant for another button.
        RaycastOff raycastOff(highlight && separate);
        engine::Ref<ViewPanel> page = buttonGO->GetComponentInParent<ViewPanel>(true);
        if (!page) throw engine::InvalidOperationException("ClickButtonStep : the button " + buttonGO->name() + " lies on no page");
        const engine::CancellationToken token = WaitToken(cancellation);
        if (!page->CanInvokeButton()) {
            // A page destroyed meanwhile also ends the wait, which would otherwise go on until
            // cancelled.
            auto pageAccepts = [page] { return !page || page->CanInvokeButton(); };
            co_await engine::WaitUntil(pageAccepts, token);
        }
        // Listening starts only once the page accepts presses, so earlier taps do not count.
        engine::Task<void> click = TutorialViewAccess::NextClick(button.get(), token);
        co_await click;
    }
    // A step disposed during the wait does not report the tap.
    if (disposed()) co_return false;
    tapped_ = true;
    co_return true;
}

}  // namespace plyfold
