/*
 * Shows a list of tips one after another on a single page, recording each as it closes. A missing
 * page ends the run with false, while the tips closed before it stay recorded; an empty list
 * succeeds at once.
 */
#include "tutorial/TipsPopupStep.h"

#include "engine/core/Log.h"
#include "engine/rx/FromEvent.h"
#include "engine/rx/ToAwaitable.h"
#include "engine/ui/Text.h"
#include "tutorial/DialogStep.h"
#include "tutorial/TipsPopupPanel.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialViewAccess.h"
#include "tutorial/TutorialViewController.h"

namespace plyfold {

engine::Task<bool> TipsPopupStep::RunTask(CancellationSource cancellation) {
    std::vector<std::string> tips = DialogStep::SplitKeys(Key);
    TutorialDataCollection& saved = TutorialManager::tutorialData();
    // With the key list "a|b|c" and b already recorded, a and c are shown.
    if (checkShown) std::erase_if(tips, [&saved](const std::string& key) { return saved.IsTipsAlreadyShown(key); });
    const engine::CancellationToken token = WaitToken(cancellation);
    for (const std::string& key : tips) {
        TutorialViewController* views = TutorialViewAccess::Controller();
        TutorialView* view = views ? views->GetView() : nullptr;
        engine::Ref<TipsPopupPanel> page = view ? view->tipsPopupPanel() : nullptr;
        if (!page) {
            engine::Log::Error(name + " TipsPopupStep : no tips page");
            co_return false;
        }
        if (engine::Text* text = page->messageText()) text->set_text(key);
        // The wait for the hidden event is set up before the page is shown, so a quick close
        // cannot be missed.
        auto closed = engine::rx::ToAwaitable(
            engine::rx::FromEvent(page->ViewPanelHidden, [page] { return static_cast<bool>(page); }), token, true);
        views->ShowPanel(TutorialView::TIPS_POPUP, true);
        co_await closed;
        // A cancellation throws at the wait above, so a tip that was still open is not recorded.
        TutorialManager::tutorialData().ReportTipsShow(key);
    }
    co_return true;
}

}  // namespace plyfold
