/*
 * Drives the scratch-ticket flow through the popup layer: from the ticket table to the play page,
 * on to the reward page and back to the table. A click on an available ticket drops the table's
 * subscriptions and opens a play, whose handlers are subscribed before the mode is asked to start
 * it. From then on the mode's events move the pages: started opens the play page, picked grants a
 * reward, target reached updates the buttons and finished returns to the table. Two function-local
 * statics hold the table's subscriptions and the current play, and opening a new one first
 * disposes the old subscriptions.
 */
#include "screens/ScratchTicketPages.h"

#include "app/GlobalVar.h"
#include "economy/VirtualItemCost.h"
#include "economy/VirtualItemManager.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/GameObject.h"
#include "modes/PlyfoldScratchTicketMode.h"
#include "modes/config/ScratchTicketConfig.h"
#include "screens/GachaInfoPanel.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "screens/RewardPopupPanel.h"
#include "screens/ScratchTicketPanel.h"
#include "screens/ScratchTicketTablePanel.h"
#include "screens/VisualEffectViewController.h"
#include "ui/UIElementCell.h"
#include "ui/View.h"
#include "ui/ViewManager.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace plyfold {

namespace {

// The table's subscriptions, from its push to its close or a started play.
std::shared_ptr<engine::rx::CompositeDisposable>& TableGroup() {
    static std::shared_ptr<engine::rx::CompositeDisposable> group;
    return group;
}

// One play: the reward indices granted so far and the page subscriptions.
struct PlayState {
    // Keyed by position in the event's reward list, not by item, so two equal rewards at different
    // positions are both granted.
    std::set<int32_t> granted;
    // Handlers in this group that need the play hold it weakly. A shared pointer there would let
    // the play own itself through its own subscriptions until the group is disposed.
    engine::rx::CompositeDisposable group;
    // The reward presentation was opened before the first grant, so the flights at the end
    // carry the grants' recorded change.
    bool presenting = false;
    engine::Ref<PopupViewController> popups;
};

std::shared_ptr<PlayState>& CurrentPlay() {
    static std::shared_ptr<PlayState> play;
    return play;
}

// Gives null without a popup layer, without a view, or when the page under that id is not a T, so
// callers have a single pointer to test.
template <class T>
T* PageOf(PopupViewController* popups, int pageId) {
    if (!popups || !popups->genericView()) return nullptr;
    return dynamic_cast<T*>(popups->genericView()->GetPanel(pageId));
}

// The key is logged even without a popup layer, so a refused click still leaves a trace.
void Message(PopupViewController* popups, const std::string& key) {
    engine::Log::Info("[ScratchTicket] " + key);
    if (popups) popups->ShowMessage(key);
}

void ShowMainUI(bool show) {
    if (!ViewManager::Exists()) return;
    if (show) ViewManager::Instance()->ShowMainUI(false);
    else ViewManager::Instance()->HideMainUI(false);
}

void CloseTopPage(PopupViewController* popups) {
    if (popups && !popups->history().empty()) popups->GoBack();
}

// The ticket is a model drawn by the painting camera before the UI and seen through the play
// page's open window. It is drawn only while the play page is the top page, so a page opened on
// top (the reward page, a dialog) never has the card showing through a gap of its own.
void ShowTicketWhilePlayPageOnTop(PopupViewController* popups) {
    engine::GameObject* ticket = PlyfoldScratchTicketMode::Instance()->paintingTarget();
    auto* renderer = ticket ? ticket->GetComponent<engine::MeshRenderer>() : nullptr;
    // Without a popup layer the condition is false and the ticket is not drawn.
    if (renderer) renderer->set_enabled(popups && popups->CurrentPage() == PopupView::SCRATCHTICKET);
}

void VideoTicketResult(PopupViewController* popups, PurchaseResultMsg result) {
    if (result == PurchaseResultMsg::Succeeded) {
        // The table redraws so that its cells reflect the ticket just bought; if the table page is
        // absent there is nothing to refresh.
        if (auto* table = PageOf<ScratchTicketTablePanel>(popups, PopupView::SCRATCH_TICKET_TABLE)) table->ReloadData();
        return;
    }
    engine::Log::Info("[ScratchTicket] Video ticket failed");
    if (popups) popups->ShowPurchaseResultMessage(result);
}

void AddVideoTicket(const ScratchTicketConfig& config, PopupViewController* popups) {
    engine::Ref<PopupViewController> ref(popups);
    PlyfoldScratchTicketMode::Instance()->AddVideoTicket(config, [ref](PurchaseResultMsg result) {
        VideoTicketResult(ref.get(), result);
    });
}

// The reward page has been confirmed: fly each reward from its cell, release the balances, end.
void FinishPlay(const std::shared_ptr<PlayState>& play, const std::vector<VirtualItem>& rewards) {
    PopupViewController* popups = play->popups.get();
    RewardPopupPanel* page = popups ? popups->GetRewardPopup() : nullptr;
    if (VisualEffectViewController* effects = VisualEffectViewController::Instance()) {
        if (play->presenting) {
            for (size_t i = 0; i < rewards.size(); ++i) {
                // Reward i pairs with cell i because the popup was given this same list. When the
                // cell is missing the flight starts from the page itself, and without a page it
                // gets a null start.
                UIElementCell* cell = page ? page->GetRewardCell(static_cast<int>(i)) : nullptr;
                engine::Transform* start = cell ? &cell->transform() : page ? &page->transform() : nullptr;
                effects->PlayGotVirtualItemAnimation(start, rewards[i]);
            }
        }
        // Runs after the flights have been queued, and also when nothing was held, so the
        // displayed balances do not stay frozen.
        effects->CleanupAddCurrencyAnimation(true);
    }
    // Cleared before the play is ended: the finished handler tests this flag and would otherwise
    // release the balances a second time.
    play->presenting = false;
    PlyfoldScratchTicketMode::Instance()->EndScratchTicket();
}

// The reward page with the rewards picked so far; its confirmation flies them and ends the play.
void ShowRewardsAndFinish(const std::shared_ptr<PlayState>& play, PopupViewController* popups) {
    // Taken once and captured by value, so the page and the later flights work from the same list
    // in the same order. The items were already granted as they were picked; this step presents
    // them.
    std::vector<VirtualItem> rewards = PlyfoldScratchTicketMode::Instance()->GetRewards();
    auto finish = [play, rewards] { FinishPlay(play, rewards); };
    // With a popup layer the play ends when the page is confirmed; without one there is nobody to
    // confirm, so it ends at once.
    if (popups)
        popups->ShowVirtualItemPopup(rewards, "scratch_ticket_reward_title", "scratch_ticket_reward_msg", "btn_ok", false,
                                     finish, false, false);
    else
        finish();
}

}  // namespace

void ScratchTicketPages::ShowScratchTicketTable(PopupViewController* popups) {
    ShowMainUI(false);
    // Showing the table again must not leave the earlier handlers attached, or one click would be
    // handled twice.
    if (TableGroup()) TableGroup()->Dispose();
    TableGroup() = std::make_shared<engine::rx::CompositeDisposable>();
    engine::Ref<PopupViewController> ref(popups);
    if (auto* table = PageOf<ScratchTicketTablePanel>(popups, PopupView::SCRATCH_TICKET_TABLE)) {
        TableGroup()->Add(table->ScratchTicketClickedAsObservable().Subscribe([ref](const ScratchTicketConfig* config) {
            if (config) OnTicketClicked(*config, ref.get());
        }));
        TableGroup()->Add(table->ScratchTicketAdClickedAsObservable().Subscribe([ref](const ScratchTicketConfig* config) {
            if (config) OnTicketAdClicked(*config, ref.get());
        }));
        // Closing brings the main UI back and ends the table's subscriptions; this handler does no
        // page navigation itself.
        TableGroup()->Add(table->OnClickCloseButtonAsObservable().Subscribe([](engine::rx::Unit) {
            ShowMainUI(true);
            if (TableGroup()) TableGroup()->Dispose();
        }));
    }
    if (popups) popups->GoTo(PopupView::SCRATCH_TICKET_TABLE, true);
}

void ScratchTicketPages::OnTicketClicked(const ScratchTicketConfig& config, PopupViewController* popups) {
    PlyfoldScratchTicketMode* mode = PlyfoldScratchTicketMode::Instance();
    // The order of the tests decides the answer: locked comes first, then a ticket in stock is
    // played, then an exhausted video offer is reported, and what remains is offered for a video.
    if (!mode->IsScratchTicketUnlocked(config)) {
        Message(popups, "msg_scratch_ticket_locked");
    } else if (mode->HasScratchTicketAvailable(config)) {
        // The table's handlers go before the play page opens. They are attached again when the
        // finished handler shows the table.
        if (TableGroup()) TableGroup()->Dispose();
        if (popups && popups->CurrentPage() == PopupView::SCRATCH_TICKET_TABLE) popups->GoBack();
        ShowScratchTicketPanel(config, popups);
    } else if (!mode->HasVideoTicketAvailable(config)) {
        Message(popups, "msg_scratch_out_of_stock");
    } else if (popups) {
        // The answer arrives after this call has returned, so the config is kept by address and
        // has to outlive the dialog.
        const ScratchTicketConfig* kind = &config;
        engine::Ref<PopupViewController> ref(popups);
        popups->ShowConfirmationPopup("msg_scratch_out_of_stock_wacth_ad", "btn_confirm", "btn_cancel", false,
                                      [kind, ref](bool confirmed) {
                                          if (confirmed) AddVideoTicket(*kind, ref.get());
                                      },
                                      false);
    }
}

void ScratchTicketPages::OnTicketAdClicked(const ScratchTicketConfig& config, PopupViewController* popups) {
    // A click that arrives when no video ticket is left is ignored without a message.
    if (PlyfoldScratchTicketMode::Instance()->HasVideoTicketAvailable(config)) AddVideoTicket(config, popups);
}

void ScratchTicketPages::ShowScratchTicketPanel(const ScratchTicketConfig& config, PopupViewController* popups) {
    // Detaches an earlier play from the mode and the pages, so its handlers cannot react to the
    // events of the new one.
    if (CurrentPlay()) CurrentPlay()->group.Dispose();
    auto play = std::make_shared<PlayState>();
    play->popups = popups;
    CurrentPlay() = play;
    PlyfoldScratchTicketMode* mode = PlyfoldScratchTicketMode::Instance();
    std::weak_ptr<PlayState> weak = play;

    // All handlers are attached before StartScratchTicket is called at the end, so events raised
    // during that call are not missed.
    play->group.Add(mode->OnScratchTicketStarted.Subscribe([weak](const ScratchTicketArgs& args) {
        auto live = weak.lock();
        if (!live || !args.config) return;
        PopupViewController* layer = live->popups.get();
        ShowMainUI(false);
        CloseTopPage(layer);
        // The page is set up before it is shown, so it does not open with the counters and
        // messages of the previous play.
        if (auto* panel = PageOf<ScratchTicketPanel>(layer, PopupView::SCRATCHTICKET)) panel->Setup(*args.config);
        if (layer) layer->GoTo(PopupView::SCRATCHTICKET, true);
    }));
    play->group.Add(mode->OnScratchTicketPicked.Subscribe([weak](const ScratchTicketArgs& args) {
        auto live = weak.lock();
        if (!live) return;
        // Grants an index once and within range. With 3 rewards, index 2 is granted the first time
        // and skipped when the event repeats, while -1 and 3 fail the range test.
        if (!live->granted.count(args.rewardIdx) && args.rewardIdx >= 0 &&
            static_cast<size_t>(args.rewardIdx) < args.rewards.size()) {
            // The presentation holds the displayed balances from before the first grant, so the
            // flights after the reward page have a change to carry.
            if (!live->presenting)
                if (VisualEffectViewController* effects = VisualEffectViewController::Instance()) {
                    effects->PreAddCurrencyAnimation();
                    live->presenting = true;
                }
            VirtualItemManager::Instance()->UseVirtualItems({args.rewards[static_cast<size_t>(args.rewardIdx)]});
            // Also what LeavePlay looks at: a non-empty set means that leaving has to go through
            // the reward page.
            live->granted.insert(args.rewardIdx);
        }
        // The page is told about the pick even when the grant was skipped as a repeat.
        if (auto* panel = PageOf<ScratchTicketPanel>(live->popups.get(), PopupView::SCRATCHTICKET)) panel->Picked(args.rewardIdx);
    }));
    play->group.Add(mode->OnScratchTicketTargetReached.Subscribe([weak](const ScratchTicketArgs& args) {
        auto live = weak.lock();
        if (!live) return;
        if (auto* panel = PageOf<ScratchTicketPanel>(live->popups.get(), PopupView::SCRATCHTICKET))
            panel->SetReachedTarget(args.rewards);
    }));
    play->group.Add(mode->OnScratchTicketFinished.Subscribe([weak](const ScratchTicketArgs&) {
        auto live = weak.lock();
        if (!live) return;
        // Comes first so that the page changes below no longer reach this play's history handler.
        // The local shared pointer keeps the play alive until the handler returns.
        live->group.Dispose();
        if (live->presenting) {
            // Ended without the reward page: release the held balances.
            if (VisualEffectViewController* effects = VisualEffectViewController::Instance())
                effects->CleanupAddCurrencyAnimation(true);
            live->presenting = false;
        }
        PopupViewController* layer = live->popups.get();
        // Resets the slot only if it still holds this play, so a newer one is not dropped.
        if (CurrentPlay() == live) CurrentPlay().reset();
        ShowMainUI(true);
        CloseTopPage(layer);
        ShowScratchTicketTable(layer);
    }));
    if (auto* panel = PageOf<ScratchTicketPanel>(popups, PopupView::SCRATCHTICKET)) {
        engine::Ref<PopupViewController> ref(popups);
        play->group.Add(panel->OnClickButtonAsObservable().Subscribe([ref](int button) {
            OnPlayButtonClicked(button, ref.get());
        }));
        play->group.Add(panel->OnClickCloseButtonAsObservable().Subscribe([ref](engine::rx::Unit) {
            LeavePlay(ref.get());
        }));
    }
    if (popups) {
        engine::Ref<PopupViewController> ref(popups);
        play->group.Add(popups->HistoryChanged.Subscribe([ref](bool) { ShowTicketWhilePlayPageOnTop(ref.get()); }));
    }

    if (!mode->StartScratchTicket(config, true)) {
        engine::Log::Error("[ScratchTicket] The ticket could not be started: " + config.id);
        play->group.Dispose();
        // A play that did not start must not stay current, or button clicks would act on it.
        if (CurrentPlay() == play) CurrentPlay().reset();
    }
}

void ScratchTicketPages::OnPlayButtonClicked(int buttonIndex, PopupViewController* popups) {
    std::shared_ptr<PlayState> play = CurrentPlay();
    if (!play) return;
    switch (buttonIndex) {
        case ScratchTicketPanel::Info: {
            // The odds of the ticket being scratched.
            const ScratchTicketConfig* ticket = PlyfoldScratchTicketMode::Instance()->scratchTicketConfig();
            auto* odds = PageOf<GachaInfoPanel>(popups, PopupView::GACHA_INFO_PANEL);
            // PageOf returns null without a popup layer, so passing this test also means popups
            // can be used below.
            if (!ticket || !odds) break;
            odds->Setup(*ticket);
            popups->GoTo(PopupView::GACHA_INFO_PANEL, false);
            break;
        }
        case ScratchTicketPanel::AdReward: {
            VirtualItemCost cost;
            cost.virtualItemCostType = VirtualItemCostType::Video;
            cost.metadataId = GlobalVar::AdPlacementId::ScratchTicketSlot;
            // The video may finish after the play has ended; the weak pointer then fails to lock
            // and no pick is added.
            std::weak_ptr<PlayState> weak = play;
            VirtualItemManager::Instance()
                ->SubtractCost(cost,
                               [weak](PurchaseResultMsg result) {
                                   auto live = weak.lock();
                                   if (!live || result != PurchaseResultMsg::Succeeded) return;
                                   // The mode's allowance grows first, then the page's own count,
                                   // which brings the page back to its scratching state.
                                   PlyfoldScratchTicketMode::Instance()->AddPickCount(1);
                                   if (auto* panel = PageOf<ScratchTicketPanel>(live->popups.get(), PopupView::SCRATCHTICKET))
                                       panel->OnAddPickCount();
                               })
                .Forget();
            break;
        }
        case ScratchTicketPanel::Finish:
            ShowRewardsAndFinish(play, popups);
            break;
        default:
            break;
    }
}

void ScratchTicketPages::LeavePlay(PopupViewController* popups) {
    std::shared_ptr<PlayState> play = CurrentPlay();
    PlyfoldScratchTicketMode* mode = PlyfoldScratchTicketMode::Instance();
    if (!play || !mode->playing()) return;
    // The reward page of a finish already on top answers for itself.
    if (popups && popups->CurrentPage() != PopupView::SCRATCHTICKET) return;
    // Nothing was granted, so there is nothing to present and the reward page is skipped.
    if (play->granted.empty()) {
        mode->EndScratchTicket();
        return;
    }
    ShowRewardsAndFinish(play, popups);
}

}  // namespace plyfold
