/*
 * Waits for a page to be shown or hidden, as waitForShow asks. Hiding looks at the page alone.
 * Showing first needs the parent view to show and open popups to clear, and then waits for the
 * page's own event. States that already hold are tested before each wait, since an event raised
 * earlier would not come again for them.
 */
#include "tutorial/WaitViewPanelStep.h"

#include "engine/core/Log.h"
#include "engine/rx/FromEvent.h"
#include "engine/rx/ToAwaitable.h"
#include "engine/scene/FindGameObject.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "screens/PopupViewController.h"
#include "ui/View.h"
#include "ui/ViewManager.h"

namespace plyfold {
namespace {

// Ends at the next `wanted` event and lets other tween events pass, so a hide wait is not ended by
// a show.
engine::Task<void> NextTweenEvent(ViewPanel* page, ViewPanel::ViewTweenEventEnum wanted, engine::CancellationToken token) {
    auto events = page->ViewTweenSubject.AsObservable().Where([wanted](ViewPanel::ViewTweenEventEnum e) { return e == wanted; });
    auto next = engine::rx::ToAwaitable(events, token, true);
    co_await next;
}

// The streams and tasks are named locals: a temporary inside an awaited expression that ends
// in a cancellation would be destroyed twice by the compiler.
engine::Task<void> NextEvent(ViewPanel* page, engine::Event<>& event, engine::CancellationToken token) {
    engine::Ref<ViewPanel> alive(page);
    auto raised = engine::rx::FromEvent(event, [alive] { return static_cast<bool>(alive); });
    auto next = engine::rx::ToAwaitable(raised, token, true);
    co_await next;
}

engine::Task<void> NextShown(View* view, engine::CancellationToken token) {
    auto next = engine::rx::ToAwaitable(view->ViewShown.AsObservable(), token, true);
    co_await next;
}

// An empty history is not enough: a page may still be on screen after its entry has gone.
bool PopupsIdle(PopupViewController* popups) { return !popups->CanGoBack() && !popups->IsAnyPanelShowing(); }

}  // namespace

engine::Task<bool> WaitViewPanelStep::RunTask(CancellationSource cancellation) {
    engine::GameObject* object = engine::FindGameObject(PanelPath);
    engine::Ref<ViewPanel> page = object ? object->GetComponent<ViewPanel>() : nullptr;
    if (!page) {
        engine::Log::Error("WaitViewPanelStep " + name + ": target not found " + PanelPath);
        co_return false;
    }
    engine::Ref<View> view = page->gameObject()->GetComponentInParent<View>(true);
    const engine::CancellationToken token = WaitToken(cancellation);
    if (!waitForShow) {
        // A page that is no longer showing but still has a tween running does not count as hidden
        // yet.
        if (!page->IsShowing() && page->IsTweenComplete()) co_return true;
        // Chooses between the end of the hide tween and the page's ViewPanelHidden event.
        if (waitForComplete) {
            co_await NextTweenEvent(page.get(), ViewPanel::ViewTweenEventEnum::OnTweenHideComplete, token);
        } else {
            co_await NextEvent(page.get(), page->ViewPanelHidden, token);
        }
        co_return true;
    }
    if (view && !view->IsShowing()) co_await NextShown(view.get(), token);
    PopupViewController* popups = ViewManager::Exists() ? ViewManager::Instance()->GetPopupViewController() : nullptr;
    // A page of the popup view itself skips this wait; otherwise it would be waiting for its own
    // popup to close.
    if (popups && view && view.get() != popups->genericView()) {
        while (!PopupsIdle(popups)) {
            if (popups->CanGoBack()) {
                // Pushes are ignored, and so are pops that leave something to go back to; the pop
                // that empties the history ends the wait.
                auto emptied = popups->HistoryChanged.AsObservable().Where([popups](bool pushed) { return !pushed && !popups->CanGoBack(); });
                auto next = engine::rx::ToAwaitable(emptied, token, true);
                co_await next;
            }
            // The last page may still be fading out when the history empties.
            co_await engine::WaitUntil([popups] { return popups->CanGoBack() || !popups->IsAnyPanelShowing(); }, token);
            // With no delay set, one round is enough. With a delay of 200, the loop pauses 200 ms
            // and tests again, so a popup opened in that pause is waited out too.
            if (popupHideDelay < 1) break;
            co_await StepWaits::Realtime(popupHideDelay, token);
        }
    }
    // The view may have been hidden while the popups were being waited for.
    if (view && !view->IsShowing()) co_await NextShown(view.get(), token);
    // The page may have been destroyed during the waits above; its Ref then tests false.
    if (!page) co_return false;
    // A page still in its show tween falls through to the event waits below.
    if (page->IsShowing() && page->IsTweenComplete()) co_return true;
    if (waitForComplete) {
        co_await NextTweenEvent(page.get(), ViewPanel::ViewTweenEventEnum::OnTweenShowComplete, token);
    } else {
        co_await NextEvent(page.get(), page->ViewPanelShown, token);
    }
    co_return true;
}

}  // namespace plyfold
