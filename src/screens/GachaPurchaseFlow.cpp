/*
 * Runs one chest purchase as a coroutine: check the limit, buy, fill the page, then wait in turn
 * for the tap, the draw, the reveal and the answer to the next offer. Each wait turns several
 * event sources into one index, where an index past the sources means the page is gone. The stage
 * and the page are shared with the pull before, so a repeat starts a new run with stageUp set
 * instead of closing and reopening them. The exits taken once the stage is up go through Finish,
 * except the one that hands over to the repeat.
 */
#include "screens/GachaPurchaseFlow.h"

#include "economy/ShopManager.h"
#include "economy/VirtualItemCost.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "screens/DisplayValueManager.h"
#include "screens/GachaPanel.h"
#include "screens/GachaVisualController.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "ui/View.h"
#include "ui/ViewManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace plyfold {

namespace {

using Unit = engine::rx::Unit;
// Subscribes a one-shot callback to an event source and returns what undoes it.
using Source = std::function<engine::rx::Disposable(std::function<void()>)>;

// The source keeps a reference to the subject, not a copy, so the subject must still exist when
// the source is invoked to subscribe.
Source FromSubject(engine::rx::Subject<Unit>& subject) {
    return [&subject](std::function<void()> fire) { return subject.Subscribe([fire](Unit) { fire(); }); };
}

// The close button is a listener list and not a subject, so undoing means handing back the token
// from Add. The ref is tested both when subscribing and when undoing, because the page can go away
// between the two.
Source FromCloseButton(GachaPanel* panel) {
    engine::Ref<GachaPanel> ref(panel);
    return [ref](std::function<void()> fire) {
        if (!ref) return engine::rx::Disposable();
        auto token = ref->onClickCloseButton.Add([fire] { fire(); });
        return engine::rx::Disposable([ref, token] {
            if (ref) ref->onClickCloseButton.Remove(token);
        });
    };
}

// Completes with the index of the first source to fire; only that first event counts. The
// sources are subscribed at once, so an event raised right after the call is not lost. A page
// that goes away lets the wait go with an index past the sources.
engine::Task<size_t> WaitFirst(std::vector<Source> sources, GachaPanel* panel) {
    engine::TaskCompletionSource<size_t> done;
    auto subscriptions = std::make_shared<std::vector<engine::rx::Disposable>>();
    // Each callback carries its own position, so the order of the sources is the meaning of the
    // result: with two sources, 0 is the first, 1 the second and 2 a destroyed page. TrySetResult
    // lets later events pass without effect.
    for (size_t i = 0; i < sources.size(); ++i)
        subscriptions->push_back(sources[i]([done, i]() mutable { done.TrySetResult(i); }));
    // Stays -1 when there is no panel, which tells the end of the wait that there is no listener
    // to remove.
    int destroyedToken = -1;
    engine::Ref<GachaPanel> ref(panel);
    size_t gone = sources.size();
    if (panel) destroyedToken = panel->AddDestroyedListener([done, gone]() mutable { done.TrySetResult(gone); });
    size_t first = co_await done.GetTask();
    // The losing sources are still subscribed here. Dropping them keeps a later tap from reaching
    // a wait that is already over.
    for (auto& s : *subscriptions) s.Dispose();
    // The wait may have ended because the page was destroyed, so the ref is tested before the page
    // is touched.
    if (ref && destroyedToken >= 0) ref->RemoveListener(destroyedToken);
    co_return first;
}

// Non-coroutine wrappers: the lists are built outside the flow's frame.
engine::Task<size_t> WaitFor(Source a, GachaPanel* panel) {
    std::vector<Source> sources;
    sources.push_back(std::move(a));
    return WaitFirst(std::move(sources), panel);
}
engine::Task<size_t> WaitFor(Source a, Source b, GachaPanel* panel) {
    std::vector<Source> sources;
    sources.push_back(std::move(a));
    sources.push_back(std::move(b));
    return WaitFirst(std::move(sources), panel);
}

// The cost is required by the call but not used here; only the yes or no matters.
bool Affordable(const ShopPackageConfig& package) {
    VirtualItemCost cost;
    return ShopManager::Instance()->IsPackageAffordable(package, cost);
}

void ShowResultMessage(PopupViewController* popups, PurchaseResultMsg message) {
    if (popups)
        popups->ShowPurchaseResultMessage(message);
    else
        engine::Log::Info("Gacha purchase refused: " + engine::Enum::GetName(message));
}

// Ends a flow: the main screen again, the gacha page closed when it is still on top, and the
// stage cleaned up when this flow or an earlier one showed it.
void Finish(PopupViewController* popups, bool stageUp) {
    // GoBack runs only while the gacha page is current, so another page that has come on top is
    // not closed by mistake. Each part tests for its own object, which lets this run without a
    // popup layer or while a scene is being taken down.
    if (popups && popups->CurrentPage() == PopupView::GACHA_PANEL) popups->GoBack();
    if (ViewManager::Exists()) ViewManager::Instance()->ShowMainUI(false);
    if (stageUp && GachaVisualController::Exists()) GachaVisualController::Instance()->Cleanup();
}

}  // namespace

bool GachaPurchaseFlow::CanOfferAgain(const ShopPackageConfig& package) {
    return Affordable(package) && ShopManager::Instance()->CheckPurchaseLimit(package);
}

engine::Task<void> GachaPurchaseFlow::PurchaseGachaPackage(ShopPackageConfig mainPackage, ShopPackageConfig replacePackage,
                                                           bool showGachaAgain, GachaPanel* panel,
                                                           PopupViewController* popups) {
    // A first pull starts with stageUp false: nothing has been shown yet, so a refusal or a failed
    // purchase leaves the stage alone.
    return Run(std::move(mainPackage), std::move(replacePackage), showGachaAgain, panel, popups, false);
}

engine::Task<void> GachaPurchaseFlow::Run(ShopPackageConfig mainPackage, ShopPackageConfig replacePackage,
                                          bool showGachaAgain, GachaPanel* rawPanel, PopupViewController* popups,
                                          bool stageUp) {
    // The flow lasts over many waits in which either object can be destroyed. The refs are what is
    // tested after a wait; the raw pointers are good only up to the first one.
    engine::Ref<GachaPanel> panel(rawPanel);
    engine::Ref<PopupViewController> popupRef(popups);
    ShopManager* shop = ShopManager::Instance();
    if (panel && !panel->panelButtons.empty() && panel->panelButtons[0])
        panel->panelButtons[0]->gameObject()->SetActive(showGachaAgain);

    PurchaseResultMsg refusal = PurchaseResultMsg::Unknown;
    // This check comes before the main screen is hidden, so a first pull that is refused can
    // return with nothing to restore.
    if (!shop->CheckPurchaseLimitAndRefresh(mainPackage, refusal)) {
        ShowResultMessage(popups, refusal);
        // A repeat refused here still has the stage and the page up from the last pull.
        if (stageUp) Finish(popups, true);
        co_return;
    }

    if (ViewManager::Exists()) ViewManager::Instance()->HideMainUI(true);
    if (popups && popups->genericView()) popups->genericView()->ShowPanel(PopupView::LOADING, true, false);
    ShopManager::PurchaseResultData result = co_await shop->PurchaseShopPackage(mainPackage.id);
    if (DisplayValueManager::Exists()) DisplayValueManager::Instance()->ForceSyncAllValue();
    // Read again from the ref, since the popup layer may have gone while the purchase was pending.
    // The loading panel shown before the wait is taken down on success and failure alike.
    popups = popupRef.get();
    if (popups && popups->genericView()) popups->genericView()->ShowPanel(PopupView::LOADING, false, false);

    // A cancelled purchase ends silently; other failures also show their message. Passing stageUp
    // on means a failed repeat cleans up the stage left by the pull before it.
    if (!result.success) {
        if (result.message != PurchaseResultMsg::UserCancelled) {
            if (popups) popups->GoBack();
            ShowResultMessage(popups, result.message);
        }
        Finish(popups, stageUp);
        co_return;
    }

    // Judged after the purchase, with what the player has left. A package paid by video is never
    // kept, so it gives way to replacePackage even when it could be watched again.
    const bool keepMain = mainPackage.costType != VirtualItemCostType::Video && Affordable(mainPackage);
    ShopPackageConfig next = keepMain ? mainPackage : replacePackage;
    if (panel) panel->SetPackage(next);
    // A purchase that gave no items has nothing to reveal, so it ends here before the stage is
    // shown.
    if (result.items.empty() || !panel) {
        if (!panel) engine::Log::Error("Gacha page missing: the pull is not revealed");
        Finish(popups, stageUp);
        co_return;
    }

    GachaVisualController* stage = GachaVisualController::Instance();
    stage->ShowGachaStage();
    stageUp = true;
    // The cells are filled before the page is opened. On a repeat the page can still be current
    // from the last pull, and then it is not opened a second time.
    panel->SetupReward(result.items);
    if (popups && popups->CurrentPage() != PopupView::GACHA_PANEL) popups->GoTo(PopupView::GACHA_PANEL, true);
    panel->ShowTapButton();
    engine::Task<size_t> opened = WaitFor(FromSubject(panel->OnTapGacha), panel.get());
    size_t tapped = co_await opened;
    // With a single source, 0 is the tap and 1 is the destroyed page.
    if (tapped > 0 || !panel) {
        Finish(popupRef.get(), true);
        co_return;
    }

    panel->ShowSkip();
    stage = GachaVisualController::Instance();
    // Both sources are subscribed before the animation starts, so even a draw of zero length
    // cannot finish unheard. Here 0 is the end of the draw, 1 a skip and 2 a destroyed page.
    engine::Task<size_t> drawn = WaitFor(FromSubject(stage->OnAnimationFinished), FromSubject(panel->OnTapSkip), panel.get());
    stage->PlayGachaAnim();
    size_t first = co_await drawn;
    if (first > 1 || !panel) {
        Finish(popupRef.get(), true);
        co_return;
    }
    stage = GachaVisualController::Instance();
    // A skip during the draw skips the reveal as well, so one tap leads straight to the finished
    // page. SkipRewardsAnim raises no end event, and this branch waits for none.
    if (first == 1) {
        stage->SkipGachaAnim();
        panel->SkipRewardsAnim();
    } else {
        // Subscribed before ShowRewards for the same reason as the draw. A skip here cuts short
        // only the reveal, because the machine has already finished.
        engine::Task<size_t> shown = WaitFor(FromSubject(panel->OnShowRewardFinished), FromSubject(panel->OnTapSkip), panel.get());
        panel->ShowRewards();
        size_t end = co_await shown;
        if (end > 1 || !panel) {
            Finish(popupRef.get(), true);
            co_return;
        }
        if (end == 1) panel->SkipRewardsAnim();
    }

    panel->ShowFin();
    // Offering a chest whose limit is spent would only lead to a refused repeat.
    if (CanOfferAgain(next)) {
        engine::Task<size_t> answered = WaitFor(FromSubject(panel->OnTapPurchase), FromCloseButton(panel.get()), panel.get());
        size_t choice = co_await answered;
        // The repeat runs on its own with the same page and the stage still up, so this run
        // returns without Finish. It buys the package just offered and keeps the same replacement.
        // A close (1) or a destroyed page (2) falls through to Finish.
        if (choice == 0 && panel) {
            Run(next, replacePackage, showGachaAgain, panel.get(), popupRef.get(), true).Forget();
            co_return;
        }
    } else {
        // With nothing to offer, purchase taps are not listened to; closing or losing the page
        // ends the wait.
        engine::Task<size_t> closed = WaitFor(FromCloseButton(panel.get()), panel.get());
        co_await closed;
    }
    Finish(popupRef.get(), true);
}

void PopupViewController::PurchaseGachaPackage(const ShopPackageConfig& mainPackage,
                                               const ShopPackageConfig& replacePackage, bool showGachaAgain) {
    // The panel is null when there is no view or the panel is of another type; the purchase still
    // runs, but its items are not revealed. The flow takes both packages by value, so the caller's
    // configs need not outlive this call.
    GachaPanel* panel = genericView() ? dynamic_cast<GachaPanel*>(genericView()->GetPanel(PopupView::GACHA_PANEL)) : nullptr;
    GachaPurchaseFlow::PurchaseGachaPackage(mainPackage, replacePackage, showGachaAgain, panel, this).Forget();
}

}  // namespace plyfold
