#include "tutorial/DialogStep.h"

#include "engine/core/Log.h"
#include "engine/rx/ToAwaitable.h"
#include "tutorial/DialogPopupPanel.h"
#include "tutorial/TutorialViewAccess.h"
#include "tutorial/TutorialViewController.h"

namespace plyfold {

std::vector<std::string> DialogStep::SplitKeys(const std::string& joined) {
    std::vector<std::string> keys;
    size_t from = 0;
    while (true) {
        const size_t at = joined.find(kSeparator, from);
        keys.push_back(joined.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return keys;
}

engine::Task<bool> DialogStep::Run(CancellationSource cancellation) {
    const engine::CancellationToken token = WaitToken(cancellation);
    co_await StepWaits::Realtime(startDelay, token);
    TutorialViewController* views = TutorialViewAccess::Controller();
    TutorialView* view = views ? views->GetView() : nullptr;
    DialogPopupPanel* dialog = view ? view->dialogPopupPanel() : nullptr;
    if (!dialog) {
        engine::Log::Error(name + " DialogStep : no dialog page");
        co_return false;
    }
    dialog->Setup(SplitKeys(Key));
    // Listening before the show: a dialog shown at once could end within the show itself.
    engine::Task<engine::rx::Unit> finished = engine::rx::ToAwaitable(dialog->OnDialogFinished.AsObservable(), token, true);
    engine::Sequence shown = views->ShowPanel(TutorialView::DIALOG_POPUP, true);
    if (WaitShowFinish) {
        engine::Task<void> ended = TutorialViewAccess::TweenEnd(shown, token);
        co_await ended;
    }
    // The wait for the player watches the run's cancellation too: a cancelled tutorial must not
    // leave this step waiting for a tap that may never come.
    co_await finished;
    co_await StepWaits::Realtime(finishDelay, token);
    co_return true;
}

}  // namespace plyfold
