/*
 * Shows or hides the chosen tutorial panels between two delays, starting a tween for each panel
 * not yet in the wanted state. The step holds those tweens until its destruction, which kills any
 * still active.
 */
#include "tutorial/TutorialPanelStep.h"

#include "tutorial/TutorialViewAccess.h"
#include "tutorial/TutorialViewController.h"

namespace plyfold {

// The tween list is not copied, so a copy's destructor leaves the source's tweens alone.
TutorialPanelStep::TutorialPanelStep(const TutorialPanelStep& other)
    : Step(other), show(other.show), panelIndexes(other.panelIndexes), WaitPanelFinish(other.WaitPanelFinish) {}

TutorialPanelStep::~TutorialPanelStep() {
    for (engine::Sequence& tween : tweens_)
        if (tween.IsActive()) tween.Kill(true);
}

engine::Task<bool> TutorialPanelStep::Run(CancellationSource cancellation) {
    const engine::CancellationToken token = WaitToken(cancellation);
    co_await StepWaits::Realtime(startDelay, token);
    TutorialViewController* views = TutorialViewAccess::Controller();
    if (!views || views->IsShowing() == show) co_return true;
    for (int index : panelIndexes) {
        if (views->IsPanelShowing(index) == show) continue;
        tweens_.push_back(views->ShowPanel(index, show));
    }
    // With no panel to change, the finish delay is skipped too.
    if (tweens_.empty()) co_return true;
    if (WaitPanelFinish)
        for (const engine::Sequence& tween : tweens_) {
            // All tweens have already been started, so awaiting them in turn does not run them one
            // after another.
            engine::Task<void> ended = TutorialViewAccess::TweenEnd(tween, token);
            co_await ended;
        }
    co_await StepWaits::Realtime(finishDelay, token);
    co_return true;
}

std::string TutorialPanelStep::GetStepName() const {
    std::string label = show ? "show" : "hide";
    // Showing panels 0 and 2 gives "showfingertips"; an index above 2 adds nothing.
    for (int index : panelIndexes) {
        if (index == 0) label += "finger";
        else if (index == 1) label += "msg";
        else if (index == 2) label += "tips";
    }
    return label;
}

}  // namespace plyfold
