/*
 * Leads the player back to a page by having them close the popups above it one at a time. Each
 * pass of the loop reads the popup stack afresh, either finishes, waits for something to show, or
 * hands the top page to ClosePopup. The step closes nothing itself, so its progress rests on
 * events from the views and the popup history. The target page is needed only for its class, but
 * it must be found by path or the step fails.
 */
#include "tutorial/GuideToViewPanelStep.h"

#include "engine/core/Log.h"
#include "engine/rx/Race.h"
#include "engine/rx/ToAwaitable.h"
#include "engine/scene/FindGameObject.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "modes/DecorationView.h"
#include "modes/DecorationViewController.h"
#include "screens/MainViewController.h"
#include "screens/PopupViewController.h"
#include "screens/RewardPopupPanel.h"
#include "tutorial/TutorialViewAccess.h"
#include "tutorial/TutorialViewController.h"
#include "ui/ViewManager.h"

#include <typeindex>
#include <vector>

namespace plyfold {
namespace {

// Null for a button that is unset or hidden, so callers can chain fallbacks.
engine::GameObject* ActiveButton(const engine::Ref<engine::Button>& button) {
    engine::Button* b = button.get();
    return b && b->gameObject()->activeInHierarchy() ? b->gameObject() : nullptr;
}

// An index past the page's buttons gives null, the same answer as an inactive button.
engine::GameObject* PanelButton(ViewPanel* page, size_t index) {
    return index < page->panelButtons.size() ? ActiveButton(page->panelButtons[index]) : nullptr;
}

}  // namespace

engine::Task<bool> GuideToViewPanelStep::RunTask(CancellationSource cancellation) {
    engine::GameObject* object = engine::FindGameObject(PanelPath);
    ViewPanel* targetPage = object ? object->GetComponent<ViewPanel>() : nullptr;
    if (!targetPage) {
        engine::Log::Error("GuideToViewPanelStep " + name + ": target not found " + PanelPath);
        co_return false;
    }
    // Pages are compared by exact runtime class, not by object: another instance of the class ends
    // the step, a page of a derived class does not.
    const std::type_index targetClass(typeid(*targetPage));
    const engine::CancellationToken token = WaitToken(cancellation);
    ViewManager* views = ViewManager::Instance();
    while (true) {
        PopupViewController* popups = views->GetPopupViewController();
        MainViewController* main = views->GetMainViewController();
        auto* decoration = views->GetViewController<DecorationView, DecorationViewController>();
        if (!popups) co_return true;
        const bool baseShowing = (main && main->IsShowing()) || (decoration && decoration->IsShowing());
        // An empty popup stack over a base view is success; whether the page at PanelPath is
        // itself visible is not tested.
        if (baseShowing && !popups->CanGoBack()) co_return true;
        // With no base view showing, the step waits for one to appear or for a popup to be pushed.
        // Whichever comes first ends the wait.
        if (!baseShowing) {
            std::vector<engine::rx::Observable<engine::rx::Unit>> changes;
            if (main && main->genericView()) changes.push_back(main->genericView()->ViewShown.AsObservable().AsUnitObservable());
            if (decoration && decoration->genericView())
                changes.push_back(decoration->genericView()->ViewShown.AsObservable().AsUnitObservable());
            changes.push_back(popups->HistoryChanged.AsObservable().Where([](bool pushed) { return pushed; }).AsUnitObservable());
            auto anyChange = engine::rx::Race(std::move(changes));
            auto changed = engine::rx::ToAwaitable(anyChange, token, true);
            co_await changed;
            // Lets the change settle before the top page is read below.
            co_await StepWaits::Realtime(viewShowDelay, token);
        }
        ViewPanel* top = popups->GetViewPanelOnTop();
        if (!top) continue;
        if (std::type_index(typeid(*top)) == targetClass) co_return true;
        engine::Task<void> closing = ClosePopup(top, token);
        co_await closing;
        co_await StepWaits::Realtime(viewShowDelay, token);
    }
}

engine::Task<void> GuideToViewPanelStep::ClosePopup(ViewPanel* page, engine::CancellationToken token) {
    // Aimed anew for each popup, since the close button differs from page to page.
    ShowFinger(GetActiveCloseButton(page));
    PopupViewController* popups = ViewManager::Instance()->GetPopupViewController();
    std::vector<engine::rx::Observable<engine::rx::Unit>> closed;
    closed.push_back(page->ViewTweenSubject.AsObservable()
                         .Where([](ViewPanel::ViewTweenEventEnum e) { return e == ViewPanel::ViewTweenEventEnum::OnTweenHideComplete; })
                         .AsUnitObservable());
    // Any change of the history also ends the wait, not just this page's closing. If popup B opens
    // over popup A, the wait for A ends and the caller's next pass points at B.
    closed.push_back(popups->HistoryChanged.AsObservable().AsUnitObservable());
    // The player closes the page; the step only points at its close button.
    auto anyClose = engine::rx::Race(std::move(closed));
    auto done = engine::rx::ToAwaitable(anyClose, token, true);
    co_await done;
}

// Tries visible buttons first on the two kinds of page that may close through a panel button. A
// reward page with a hidden close button and a visible panel button 1 yields button 1; a message
// page would go on to button 0.
engine::GameObject* GuideToViewPanelStep::GetActiveCloseButton(ViewPanel* page) {
    engine::GameObject* found = nullptr;
    if (dynamic_cast<RewardPopupPanel*>(page)) {
        found = ActiveButton(page->closeButton);
        if (!found) found = PanelButton(page, 1);
    } else if (page->gameObject()->name() == "MsgPopupPanel") {
        found = ActiveButton(page->closeButton);
        if (!found) found = PanelButton(page, 1);
        if (!found) found = PanelButton(page, 0);
    }
    // Last resort, and the only rule for other pages: the close button is taken even when it is
    // inactive. The result is null if the page has none.
    if (!found && page->closeButton) found = page->closeButton->gameObject();
    return found;
}

void GuideToViewPanelStep::ShowFinger(engine::GameObject* target) {
    // With no pointing wanted the overlay is left untouched, yet ClosePopup still waits for the
    // player.
    if (pointingType == TutorialFingerPanel::PointingType::Nothing) return;
    TutorialFingerPanel* finger = TutorialViewAccess::FingerPanel();
    TutorialViewController* controller = TutorialViewAccess::Controller();
    if (!finger || !controller) return;
    finger->Setup(TutorialViewAccess::RectOf(target), pointingType, "");
    controller->ShowPanel(TutorialView::FINGER_PANEL, true);
}

}  // namespace plyfold
