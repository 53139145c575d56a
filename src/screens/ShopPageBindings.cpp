/*
 * Turns taps in the shop into purchases and runs the gacha offer page. A package tap leads to a
 * detail popup, a gacha pull or DirectPurchase, and these paths mark the shop page stale so that
 * its next load rebuilds the list. The offer page lives on two disposable groups, one for its
 * buttons and one for the advert chest's countdown. Each showing ends the former pair before it
 * makes a new one, and the callbacks that leave the page end them too. Callbacks run later than
 * the code that binds them, so they hold a Ref to the controller and test it first.
 */
#include "screens/ShopPageBindings.h"

#include "app/GlobalVar.h"
#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "economy/CurrencyKeys.h"
#include "economy/CurrencyManager.h"
#include "economy/DeviceTimeManager.h"
#include "economy/ShopManager.h"
#include "economy/VirtualItemCost.h"
#include "economy/config/ShopPackageConfig.h"
#include "economy/config/ShopPackageVisualSetupConfig.h"
#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/NumberUtil.h"
#include "screens/GachaInfoPanel.h"
#include "screens/GameUIUtils.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "screens/ShopPanel.h"
#include "screens/VisualEffectViewController.h"
#include "services/AdButtonControl.h"
#include "services/RewardedAdManager.h"
#include "tutorial/TutorialCheckpoint.h"
#include "tutorial/TutorialManager.h"
#include "ui/ViewPanel.h"

#include <cmath>

namespace plyfold {

namespace {

// Gives null both when the layer has no view and when the page under this id is of another type,
// so callers need one test for either case.
template <class T>
T* PageAs(PopupViewController& popups, int id) {
    return popups.genericView() ? dynamic_cast<T*>(popups.genericView()->GetPanel(id)) : nullptr;
}

// The call needs a cost object, but only the yes or no is used here. Without a shop manager
// nothing counts as affordable.
bool Affordable(const ShopPackageConfig& package) {
    VirtualItemCost cost;
    ShopManager* shop = ShopManager::Instance();
    return shop && shop->IsPackageAffordable(package, cost);
}

// The group comes from the visual config, so a package without one is never treated as gacha and
// goes the way of a direct purchase.
bool IsGachaGroup(const ShopPackageConfig& package) {
    const ShopPackageVisualSetupConfig* look = package.visualconfig();
    return look && look->group == ShopPackageGroup::treasure_chest;
}

const ShopPackageConfig* GemChest() { return ShopManager::GemGachaPackageConfig(); }

// The advert look of the offer page's advert chest button (button 1).
AdButtonControl* AdChestButtonControl(ViewPanel& page) {
    // The size test comes before the index, so a page with fewer than two buttons gives null
    // instead of a read past the end.
    engine::Button* button = page.panelButtons.size() > 1 ? page.panelButtons[1].get() : nullptr;
    return button ? button->GetComponent<AdButtonControl>() : nullptr;
}

// Integer switch 5 of the offer page: the advert chest's state.
constexpr int kAdChestSwitch = 5;
constexpr int kAdChestWaiting = 3;
constexpr int kAdChestFree = 4;

}  // namespace

// Both subscriptions live as long as the given group. Binding again while an earlier group is
// still alive would handle each tap twice.
void ShopPageBindings::Subscribe(engine::rx::CompositeDisposable& group) {
    auto* shopPage = PageAs<ShopPanel>(popups_, PopupView::SHOP_POPUP);
    if (!shopPage) return;
    engine::Ref<PopupViewController> self(&popups_);
    // Any button of the shop page opens the odds of the gem chest.
    group.Add(shopPage->OnClickButtonAsObservable().Subscribe([self](int) {
        if (!self) return;
        const ShopPackageConfig* gem = GemChest();
        auto* odds = PageAs<GachaInfoPanel>(*self, PopupView::GACHA_INFO_PANEL);
        if (!gem || !odds) return;
        // The odds are filled in before the page is opened, so it never appears with the content
        // of an earlier call.
        odds->Setup(*gem);
        self->GoTo(PopupView::GACHA_INFO_PANEL, false);
    }));
    group.Add(shopPage->PackageClickedAsObservable().Subscribe([self](const ShopPackageConfig* package) {
        if (self && package) self->shopPages().OnPackageClicked(*package);
    }));
}

// The popup flag is tested before the group: a treasure chest with showPopup set opens the detail
// page first, and its group is looked at only when the buy callback runs.
void ShopPageBindings::OnPackageClicked(const ShopPackageConfig& package) {
    if (auto* shopPage = PageAs<ShopPanel>(popups_, PopupView::SHOP_POPUP))
        shopPage->LogUIButtonEvent("select_package_" + package.id);
    const ShopPackageVisualSetupConfig* look = package.visualconfig();
    const ShopPackageConfig* gem = GemChest();
    engine::Ref<PopupViewController> self(&popups_);
    // The callback keeps the id rather than the reference, and looks the config up again when the
    // player buys, so it does not depend on how long the caller's object lives.
    const std::string id = package.id;
    if (look && look->showPopup) {
        popups_.ShowPackageDetialPopup(package, [self, id] {
            const ShopPackageConfig* chosen = GameConfigManager::Instance().shopPackageConfig[id];
            if (!self || !chosen) return;
            if (!IsGachaGroup(*chosen)) {
                self->shopPages().DirectPurchase(id).Forget();
                return;
            }
            // Gacha needs its own balance check before the pull starts. A direct purchase has none
            // here, because a refusal comes back in its result message.
            if (!Affordable(*chosen)) {
                self->ShowNotEnoughCurrencyMsgPopup(chosen->costMetadataId, "");
                return;
            }
            // Steps back only while the shop is the current page; otherwise this would close some
            // other page.
            if (self->CurrentPage() == PopupView::SHOP_POPUP) self->GoBack();
            ShopPanel::shouldReloadShopPackage = true;
            const ShopPackageConfig* gemChest = GemChest();
            self->PurchaseGachaPackage(*chosen, gemChest ? *gemChest : *chosen, true);
        });
        return;
    }
    if (IsGachaGroup(package)) {
        // The shop stays in the history below the gacha page.
        ShopPanel::shouldReloadShopPackage = true;
        // The second package is the gem chest, or the package itself when no gem chest is
        // configured. The last argument is false only for a package paid by watching a video.
        popups_.PurchaseGachaPackage(package, gem ? *gem : package, package.costType != VirtualItemCostType::Video);
        return;
    }
    DirectPurchase(id).Forget();
}

// The id is taken by value because the coroutine outlives the call that starts it. After the
// co_await only self is used, not the members, since the controller may be gone by then.
engine::Task<void> ShopPageBindings::DirectPurchase(std::string packageId) {
    engine::Ref<PopupViewController> self(&popups_);
    // Opened before the purchase so that it is in place when the balance changes. Each failed
    // result must undo it with the cleanup call below.
    if (auto* effects = VisualEffectViewController::Instance()) effects->PreAddCurrencyAnimation();
    ShopManager::PurchaseResultData result = co_await ShopManager::Instance()->PurchaseShopPackage(packageId);
    // Whatever the result, limits and prices may have moved: the shop shows them anew.
    ShopPanel::shouldReloadShopPackage = true;
    // The flag was just set, so this unforced load does rebuild the list. With no shop page the
    // flag stays set for the next load.
    if (self)
        if (auto* shopPage = PageAs<ShopPanel>(*self, PopupView::SHOP_POPUP)) shopPage->LoadShopPackages(false);
    // On success the purchase-result page shows the content and the HUD releases the balances.
    if (result.success) co_return;
    if (auto* effects = VisualEffectViewController::Instance()) effects->CleanupAddCurrencyAnimation(true);
    // A player who cancelled already knows the outcome, so that one message is not shown.
    if (self && result.message != PurchaseResultMsg::UserCancelled) self->ShowPurchaseResultMessage(result.message);
}

// May be called at any time, also with no offer open or twice in a row. Clearing the flag lets the
// next offer bind the advert events to its own button group.
void ShopPageBindings::EndOffer() {
    adButtonFollowing_ = false;
    if (offerButtons_) offerButtons_->Dispose();
    if (offerTimers_) offerTimers_->Dispose();
    offerButtons_.reset();
    offerTimers_.reset();
}

void ShopPageBindings::ShowGachaPackagePopup() {
    ShopManager* shop = ShopManager::Instance();
    const ShopPackageConfig* ticket = GameConfigManager::Instance().shopPackageConfig[ShopManager::TICKET_GACHA_PACKAGE_ID];
    // A missing ticket config and a ticket chest that cannot be paid both fall through to the gem
    // chest, which may itself be null; the next test catches that.
    const ShopPackageConfig* shown = ticket && Affordable(*ticket) ? ticket : GemChest();
    if (!shop || !shown) {
        engine::Log::Error("[PopupViewController] No gacha chest to offer.");
        return;
    }
    // While the painting tutorial is part of the game, its own advert chest is offered until
    // its purchase limit is reached.
    const ShopPackageConfig* tutorialChest = ShopManager::TutorialGachaPackageConfig();
    // Exists is asked first, so Instance is not reached when there is no tutorial manager.
    const bool tutorialOffer = TutorialManager::Exists() &&
                               TutorialManager::Instance()->IsTutorialExist(TutorialCheckpoint::Dynamic_Paint) &&
                               tutorialChest && shop->CheckPurchaseLimit(*tutorialChest);
    ShowGachaPackagePopup(*shown, true, tutorialOffer ? ShopManager::TUTORIAL_GACHA_PACKAGE_ID : ShopManager::AD_GACHA_PACKAGE_ID);
}

// Runs when the offer opens with the chest ready, when the countdown ends, and again on advert
// events. It can be repeated freely because only the first call of an offer subscribes.
void ShopPageBindings::UpdateAdButton(const std::string& adPackageId) {
    ViewPanel* page = popups_.genericView() ? popups_.genericView()->GetPanel(PopupView::ITEM_POPUP) : nullptr;
    const ShopPackageConfig* chest = GameConfigManager::Instance().shopPackageConfig[adPackageId];
    if (!page || !chest) return;
    if (chest->costType == VirtualItemCostType::Free) {
        page->SetSwitch(kAdChestFree, kAdChestSwitch);
    } else if (AdButtonControl* control = AdChestButtonControl(*page)) {
        control->Setup(GlobalVar::AdPlacementId::FreeGacha, false);
    }
    // From now on the look follows the advert's loads and opens, for as long as the offer stands.
    if (offerButtons_ && !adButtonFollowing_) {
        // Set before subscribing, so a callback that fires during the subscription finds it true
        // and does not subscribe a second time.
        adButtonFollowing_ = true;
        engine::Ref<PopupViewController> self(&popups_);
        offerButtons_->Add(GameUIUtils::UIElement::SetupRewardedAdButtonSubscription(
            *page, GlobalVar::AdPlacementId::FreeGacha, [self, adPackageId] {
                if (self) self->shopPages().UpdateAdButton(adPackageId);
            }));
    }
}

// Needs the timer group, so it must run after ShowGachaPackagePopup has made the new one; without
// it nothing is started.
void ShopPageBindings::StartAdChestCountdown(const std::string& adPackageId, const std::string& shownId) {
    (void)shownId;
    ViewPanel* page = popups_.genericView() ? popups_.genericView()->GetPanel(PopupView::ITEM_POPUP) : nullptr;
    ShopManager* shop = ShopManager::Instance();
    DeviceTimeManager* clock = DeviceTimeManager::Instance();
    if (!page || !shop || !clock || !offerTimers_) return;
    page->SetSwitch(kAdChestWaiting, kAdChestSwitch);
    const double left = shop->GetPackageNextRefreshTime(adPackageId) - clock->QueryDeviceTimeInSecond();
    engine::Ref<PopupViewController> self(&popups_);
    engine::Ref<ViewPanel> pageRef(page);
    // The tick is stored inside this group, so a shared pointer here would make the group keep
    // itself alive. The weak one breaks that cycle.
    std::weak_ptr<engine::rx::CompositeDisposable> timers = offerTimers_;
    auto tick = [self, pageRef, adPackageId, timers] {
        ShopManager* manager = ShopManager::Instance();
        DeviceTimeManager* now = DeviceTimeManager::Instance();
        if (!self || !pageRef || !manager || !now) return;
        // The time left is worked out from the clock on every tick instead of being counted down,
        // so a late or skipped tick causes no lasting error.
        const double remaining = manager->GetPackageNextRefreshTime(adPackageId) - now->QueryDeviceTimeInSecond();
        if (remaining > 0.0) {
            pageRef->SetText(LocalizationManager::LocalizeTimeSpan(engine::TimeSpan::FromSeconds(std::round(remaining)), true), 6);
            return;
        }
        // Time is up: the countdown stops first, then the button changes from the waiting look to
        // the free or advert look.
        if (auto group = timers.lock()) group->Dispose();
        self->shopPages().UpdateAdButton(adPackageId);
    };
    // Whole seconds: the first step after the sub-second part of the time left, then every second.
    const double fraction = left > 0.0 ? left - std::floor(left) : 0.0;
    offerTimers_->Add(engine::rx::Timer(fraction, 1.0).Subscribe([tick](std::int64_t) { tick(); }));
}

void ShopPageBindings::ShowGachaPackagePopup(const ShopPackageConfig& shown, bool showAdBtn, const std::string& adPackageId) {
    ViewPanel* page = popups_.genericView() ? popups_.genericView()->GetPanel(PopupView::ITEM_POPUP) : nullptr;
    ShopManager* shop = ShopManager::Instance();
    if (!page || !shop) {
        engine::Log::Error("[PopupViewController] The popup layer has no gacha offer page.");
        return;
    }
    // The page is reused, so handlers of an earlier showing must go first, or one tap would also
    // pull the package shown before. The new groups must exist before the advert button is set up
    // below.
    EndOffer();
    offerButtons_ = std::make_shared<engine::rx::CompositeDisposable>();
    offerTimers_ = std::make_shared<engine::rx::CompositeDisposable>();
    if (shown.costType == VirtualItemCostType::Video)
        if (RewardedAdManager* ads = RewardedAdManager::Instance()) ads->PreloadAd(shown.costMetadataId);

    if (UIResourceManager* resources = UIResourceManager::Instance()) {
        page->SetIcon(resources->GetShopPackageIcon(shown.id), 0);
        page->SetIcon(resources->GetVirtualItemCostTypeIcon(shown.costType, shown.costMetadataId), 1);
    }
    page->SetText(LocalizationManager::Localize(shown.displayName()), 0);
    page->SetText(LocalizationManager::Localize("purchase_msg"), 1);
    page->SetSwitch(true, 2);
    page->SetSwitch(true, 3);
    // This only sets the look. The click handler checks again, since the balance may change while
    // the page is open.
    page->SetSwitch(Affordable(shown), 0);
    // Switch 1 picks the layout: 0 for free and store purchases, 1 for currency and video prices.
    // Text 2 belongs to the free case and text 3 to the other layout.
    switch (shown.costType) {
        case VirtualItemCostType::Free:
            page->SetSwitch(0, 1);
            page->SetText(LocalizationManager::Localize("free"), 2);
            break;
        case VirtualItemCostType::IAP: page->SetSwitch(0, 1); break;
        case VirtualItemCostType::Currency: {
            page->SetSwitch(1, 1);
            std::string price = NumberUtil::ToFriendlyString(shown.cost.Value());
            // A ticket price also shows what the player holds: a cost of 1 with 7 tickets reads
            // 1(7), and 1(0) when the balance cannot be found.
            if (CurrencyKeys::IsTicket(shown.costMetadataId)) {
                CurrencyManager* wallet = CurrencyManager::Instance();
                auto balance = wallet ? wallet->GetCurrency(shown.costMetadataId) : nullptr;
                price += balance ? "(" + NumberUtil::ToFriendlyString(balance->Value()) + ")" : "(0)";
            }
            page->SetText(price, 3);
            break;
        }
        case VirtualItemCostType::Video:
            page->SetSwitch(1, 1);
            // Emptied so that the price of a package shown earlier does not remain.
            page->SetText("", 3);
            break;
        default: break;
    }

    // The handlers below outlive this call, so they capture a copy instead of the reference.
    ShopPackageConfig shownCopy = shown;
    const bool adOffered = showAdBtn && shop->IsPackageAvailable(adPackageId);
    engine::Button* adButton = page->panelButtons.size() > 1 ? page->panelButtons[1].get() : nullptr;
    // Set both ways on every showing, because the button keeps its state from the last one.
    if (adButton) adButton->gameObject()->SetActive(adOffered);
    if (adOffered) {
        if (shop->IsPackageRefreshFinished(adPackageId))
            UpdateAdButton(adPackageId);
        else
            StartAdChestCountdown(adPackageId, shown.id);
    }

    engine::Ref<PopupViewController> self(&popups_);
    offerButtons_->Add(page->OnClickButtonAsObservable().Subscribe([self, shownCopy, adPackageId](int index) {
        if (!self) return;
        // Button 1 pulls the advert chest and button 0 the shown package; other indexes are
        // ignored. The chest's config is looked up at the tap.
        if (index == 1) {
            const ShopPackageConfig* chest = GameConfigManager::Instance().shopPackageConfig[adPackageId];
            if (!chest) return;
            ShopPackageConfig chestCopy = *chest;
            self->shopPages().EndOffer();
            self->GoBack();
            self->PurchaseGachaPackage(chestCopy, shownCopy, false);
            return;
        }
        if (index != 0) return;
        // Returns before EndOffer, so the offer's buttons and countdown go on working after the
        // message.
        if (!Affordable(shownCopy)) {
            self->ShowNotEnoughCurrencyMsgPopup(shownCopy.costMetadataId, "");
            return;
        }
        const ShopPackageConfig* gem = GemChest();
        ShopPackageConfig replacement = gem ? *gem : shownCopy;
        // The groups end before the page is left, so a second tap while it closes cannot start
        // another pull.
        self->shopPages().EndOffer();
        self->GoBack();
        self->PurchaseGachaPackage(shownCopy, replacement, true);
    }));
    offerButtons_->Add(page->OnClickCloseButtonAsObservable().Subscribe([self](const engine::rx::Unit&) {
        if (self) self->shopPages().EndOffer();
    }));
    // Comes last, when the page is filled and its buttons are bound.
    popups_.GoTo(PopupView::ITEM_POPUP, false);
}

}  // namespace plyfold
