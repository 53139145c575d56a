/*
 * Grants configured and inline items, then optionally shows them in a popup and animates them to
 * the HUD. Run collects what UseVirtualItems returns in one list, which serves both the popup and
 * the animations. A Presentation object spans all of this, so its destructor restores the display
 * when an exception or a cancellation ends the step early.
 */
#include "tutorial/SendRewardStep.h"

#include "data/config/GameConfigManager.h"
#include "economy/VirtualItem.h"
#include "economy/VirtualItemManager.h"
#include "engine/core/BigInteger.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "screens/PopupViewController.h"
#include "screens/RewardPopupPanel.h"
#include "screens/VisualEffectViewController.h"
#include "ui/UIElementCell.h"
#include "ui/ViewManager.h"

#include <cmath>
#include <cstdio>
#include <exception>

namespace plyfold {
namespace {

// Releases the displayed balances, and closes a reward popup left open, however the step ends.
class Presentation {
public:
    Presentation() : effects_(VisualEffectViewController::Instance()) {
        if (effects_) effects_->PreAddCurrencyAnimation();
    }
    ~Presentation() {
        // Still open here only if Close was not reached, as after a cancelled wait.
        if (popupOpen_ && popup_) popup_->GoBack();
        if (effects_) effects_->CleanupAddCurrencyAnimation(true);
    }
    // A copy would close the popup and release the balances a second time.
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    VisualEffectViewController* effects() const { return effects_.get(); }
    void Opened(PopupViewController* popup) {
        popup_ = popup;
        popupOpen_ = popup != nullptr;
    }
    void Close() {
        if (popupOpen_ && popup_) popup_->GoBack();
        // Keeps the destructor from going back once more.
        popupOpen_ = false;
    }

private:
    engine::Ref<VisualEffectViewController> effects_;
    engine::Ref<PopupViewController> popup_;
    bool popupOpen_ = false;
};

// The whole part of an authored quantity, however large.
engine::BigInteger WholePart(double quantity) {
    // NaN and infinity have no digits to parse, so they count as 0.
    if (!std::isfinite(quantity)) return engine::BigInteger(0L);
    // The largest finite double has 309 digits, so the text fits with its sign and terminator.
    char text[400];
    // Truncated first because "%.0f" rounds: 2.7 becomes 2 here, where the format alone would
    // print 3.
    std::snprintf(text, sizeof text, "%.0f", std::trunc(quantity));
    return engine::BigInteger::Parse(text);
}

}  // namespace

engine::Task<bool> SendRewardStep::Run(CancellationSource cancellation) {
    const engine::CancellationToken token = WaitToken(cancellation);
    co_await StepWaits::Realtime(startDelay, token);
    std::vector<VirtualItem> granted;
    {
        // Made before the grants, so the displayed balances are already held when the real ones
        // change.
        Presentation presentation;
        VirtualItemManager* grants = VirtualItemManager::Instance();
        if (!rewardConfigKey.empty()) {
            const VirtualItemConfig* config =
                GameConfigManager::Instance().virtualItemConfig[rewardConfigKey];
            // Thrown before anything is granted, so an unknown key holds back the inline items
            // too.
            if (!config)
                throw engine::InvalidOperationException("SendRewardStep:rewardConfigKey " + rewardConfigKey);
            for (VirtualItem& item : grants->UseVirtualItems({VirtualItem(*config)}))
                granted.push_back(std::move(item));
        }
        if (!items.empty()) {
            std::vector<VirtualItem> inline_;
            for (const VirtualItemData& data : items)
                inline_.emplace_back(data.type, data.metadataString, WholePart(data.quantity));
            for (VirtualItem& item : grants->UseVirtualItems(inline_)) granted.push_back(std::move(item));
        }
        PopupViewController* popup =
            showPopup && ViewManager::Exists() ? ViewManager::Instance()->GetPopupViewController() : nullptr;
        // Only the display is lost: the items are already granted and the step goes on.
        if (showPopup && !popup) engine::Log::Error("SendRewardStep:showPopup without a popup layer");
        if (popup) {
            // The callback keeps its own copy, so a close after a cancelled wait does not touch a
            // dead local.
            engine::TaskCompletionSource<bool> closed;
            popup->ShowVirtualItemPopup(
                granted, "tutorial_compete", "tutorial_compete_msg", "OK", false,
                [closed]() mutable { closed.TrySetResult(true); }, true, false);
            presentation.Opened(popup);
            co_await StepWaits::UntilCanceled(closed.GetTask(), token);
            RewardPopupPanel* page = popup->GetRewardPopup();
            if (VisualEffectViewController* effects = presentation.effects())
                for (size_t i = 0; i < granted.size(); ++i) {
                    // Cell i goes with granted[i]. Without a cell the animation is still
                    // requested, with a null start. This comes before Close because the flights
                    // start from the popup's cells.
                    UIElementCell* cell = page ? page->GetRewardCell(static_cast<int>(i)) : nullptr;
                    effects->PlayGotVirtualItemAnimation(cell ? &cell->transform() : nullptr, granted[i]);
                }
            presentation.Close();
        }
    }
    co_await StepWaits::Realtime(finishDelay, token);
    co_return true;
}

}  // namespace plyfold
