/*
 * Dresses one button for a text, a price, a rewarded advert, an ad coupon or a countdown to the
 * next advert. Each set-up first ends the countdown of the one before, then sets the pattern and
 * texts through small widget setters. Advert state lives in placementID, checkReady and
 * countingTime: the first says whose advert events count, the second asks for another look when
 * the button is enabled, and the third holds the advert look back while time runs. Start listens
 * for advert events, and Teardown ends both those subscriptions and the countdown.
 */
#include "screens/CostButtonHelper.h"

#include "app/UIResourceManager.h"
#include "economy/CurrencyKeys.h"
#include "economy/CurrencyManager.h"
#include "economy/DeviceTimeManager.h"
#include "economy/ShopManager.h"
#include "economy/VirtualItemCost.h"
#include "economy/config/ShopPackageConfig.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "foundation/NumberUtil.h"
#include "foundation/StringFormat.h"
#include "services/RewardedAdManager.h"
#include "ui/Countdown.h"

#include <algorithm>

namespace plyfold {
namespace {

// Without a wallet the balance counts as zero, so the button falls back to the advert look.
engine::BigInteger CouponBalance() {
    CurrencyManager* wallet = CurrencyManager::Instance();
    return wallet ? wallet->adCoupon()->Value() : engine::BigInteger(0);
}

// The device time the countdown reads each frame (resynchronised, as every feature learns it).
double DeviceNow() {
    // The static clock is used only when the manager is absent.
    if (DeviceTimeManager::Exists())
        if (DeviceTimeManager* clock = DeviceTimeManager::Instance()) return clock->QueryDeviceTimeInSecond();
    return DeviceTimeManager::CurrentDeviceTimeInSecond();
}

// An authored format that does not take its one value still shows the value.
std::string FormatOne(const std::string& format, const std::string& value) {
    // The format comes from authored data, so a bad one is logged and the bare value shown, rather
    // than the exception leaving the set-up half done.
    try {
        return engine::Format(format, value);
    } catch (const engine::FormatException&) {
        engine::Log::Error("[CostButtonHelper] The format \"" + format + "\" does not take one value");
        return value;
    }
}

}  // namespace

// ---- widgets ----

void CostButtonHelper::SetButtonPattern(ButtonPatternType pattern) {
    // The enum value is the index given to the switch, so the order of ButtonPatternType must
    // match the authored switch. Like the setters below, it does nothing when its widget is not
    // assigned.
    if (patternSwitch) patternSwitch->Switch(static_cast<int>(pattern));
}
void CostButtonHelper::SetButtonActive(bool active) {
    if (buttonActiveSwitch) buttonActiveSwitch->Switch(active);
}
void CostButtonHelper::SetButtonText(const std::string& text) {
    if (buttonText) buttonText->set_text(text);
}
void CostButtonHelper::SetCostValue(const std::string& value) {
    if (costValueText) costValueText->set_text(value);
}
void CostButtonHelper::SetCoupon(const std::string& value) {
    if (couponQtyText) couponQtyText->set_text(FormatOne(couponFormat, value));
}
void CostButtonHelper::SetCouponInfinite() {
    // Shown as it stands, with no value put into it, unlike couponFormat.
    if (couponQtyText) couponQtyText->set_text(couponInfiniteFormat);
}
void CostButtonHelper::SetCostValueColor(int index) {
    if (costValueColorSwitch) costValueColorSwitch->Switch(index);
}
void CostButtonHelper::SetCostIcon(const std::shared_ptr<engine::Sprite>& sprite) {
    if (costIconImage) costIconImage->set_spriteAsset(sprite);
}
void CostButtonHelper::SetButtonIcon(int iconIdx) {
    if (buttonIconSwitch) buttonIconSwitch->Switch(iconIdx);
}
void CostButtonHelper::SetTimerText(const std::string& text) {
    if (timerText) timerText->set_text(text);
}

// ---- set-ups ----

engine::rx::CompositeDisposable& CostButtonHelper::Disposable() {
    // Made on first use, and again after EndCountdown has emptied the member, so each countdown
    // gets a group of its own.
    if (!countdown_) countdown_ = std::make_shared<engine::rx::CompositeDisposable>();
    return *countdown_;
}

void CostButtonHelper::EndCountdown() {
    // The group is moved out before it is disposed, so countdown_ is already empty if disposal
    // leads back into this object.
    if (auto group = std::move(countdown_)) group->Dispose();
    countingTime = false;
}

void CostButtonHelper::SetupTextButton(const std::string& text, bool active) {
    EndCountdown();
    // An empty placement makes FollowsAdvertOf false, so a late advert event cannot replace the
    // text look.
    placementID.clear();
    checkReady = false;
    SetButtonPattern(ButtonPatternType::TextOnly);
    SetCostValue(text);
    // The active flag only picks the colour here; the button's own active switch is not touched.
    SetCostValueColor(active ? kColorNormal : kColorDisabled);
}

void CostButtonHelper::SetupCost(VirtualItemCostType costType, const std::string& currencyType,
                                 const std::string& valueString, bool affordable) {
    // An advert price is set up by SetupAd; these leave the button as it is.
    if (costType == VirtualItemCostType::Video || costType == VirtualItemCostType::Unpurchasable) return;
    // A price of another kind takes the button from any placement it showed before, so that
    // advert events no longer turn it to an advert look.
    EndCountdown();
    // Both must go: placementID stops the advert events, and checkReady stops OnEnabled from
    // looking for an advert.
    placementID.clear();
    checkReady = false;
    switch (costType) {
        case VirtualItemCostType::Free:
            SetButtonPattern(ButtonPatternType::TextOnly);
            SetCostValue("free");
            SetCostValueColor(kColorNormal);
            break;
        case VirtualItemCostType::IAP:
            SetButtonPattern(ButtonPatternType::TextOnly);
            SetCostValue(valueString);
            SetCostValueColor(kColorNormal);
            break;
        case VirtualItemCostType::Currency:
            SetButtonPattern(ButtonPatternType::Currecny);
            SetCostValue(valueString);
            // The only case that reads the affordable flag; a free or store price keeps the normal
            // colour.
            SetCostValueColor(affordable ? kColorNormal : kColorUnaffordable);
            if (UIResourceManager* resources = UIResourceManager::Instance())
                SetCostIcon(resources->GetVirtualItemCostTypeIcon(VirtualItemCostType::Currency, currencyType));
            break;
        case VirtualItemCostType::Animal: SetButtonPattern(ButtonPatternType::Currecny); break;
        default: break;
    }
}

void CostButtonHelper::SetupCost(const ShopPackageConfig& packageConfig, const std::string& caption) {
    SetButtonText(caption);
    const engine::BigInteger& cost = packageConfig.cost.Value();
    // Gems are written out in full, while other currencies go through the friendly number form.
    std::string amount = packageConfig.costMetadataId == "GEM" ? cost.ToString() : NumberUtil::ToFriendlyString(cost);
    if (CurrencyKeys::IsTicket(packageConfig.costMetadataId)) {
        CurrencyManager* wallet = CurrencyManager::Instance();
        const engine::BigInteger owned = wallet ? wallet->GetCurrency(packageConfig.costMetadataId)->Value() : engine::BigInteger(0);
        // A ticket price also shows how many are owned: a cost of 1 with 3 in the wallet reads "1
        // (3)".
        amount = amount + " (" + owned.ToString() + ")";
    }
    // The shop greys the whole button instead of colouring its price.
    SetupCost(packageConfig.costType, packageConfig.costMetadataId, amount, true);
    VirtualItemCost price;
    ShopManager* shop = ShopManager::Instance();
    // Set after the price, because SetupCost does not touch the active switch. Without a shop the
    // button is inactive.
    SetButtonActive(shop && shop->IsPackageAffordable(packageConfig.id, price));
}

void CostButtonHelper::SetTimer() {
    SetButtonPattern(ButtonPatternType::Timer);
    SetButtonText("time_remaining");
}

// Shows the time left until nextRefreshTime, then turns into the advert button by itself. Both
// times are in seconds on the device clock: at 100 with a refresh at 190, the text starts from 90
// seconds.
void CostButtonHelper::SetupAdTimer(const std::string& placement, double currentTime, double nextRefreshTime) {
    EndCountdown();
    checkReady = false;
    // Set before the countdown starts, so an advert that loads meanwhile does not end the timer
    // look: SetVideoReady returns early while this holds.
    countingTime = true;
    placementID = placement;
    SetTimer();
    // When the time has already come, no countdown is made and the advert look follows at once.
    if (currentTime >= nextRefreshTime) {
        ShowAd(placement, false);
        return;
    }
    SetButtonActive(false);
    const double timeLeft = nextRefreshTime - currentTime;
    SetTimerText(StringFormat::TimeFormatMinSec(static_cast<float>(timeLeft)));
    engine::Ref<CostButtonHelper> self(this);
    // Called for its effect: the group must exist before the weak pointer below is taken, or that
    // pointer would be empty.
    Disposable();
    // Weak, because the group will own the callback that captures it; a shared pointer there would
    // make the group keep itself alive.
    std::weak_ptr<engine::rx::CompositeDisposable> group = countdown_;
    // The text shows whole seconds, so it changes on them, read afresh from the device clock.
    Disposable().Add(Countdown::WholeSeconds(
        [nextRefreshTime] { return nextRefreshTime - DeviceNow(); },
        [self](double left) {
            if (self) self->SetTimerText(StringFormat::TimeFormatMinSec(static_cast<float>(left)));
        },
        [self, group, placement] {
            if (self) {
                self->SetTimerText(StringFormat::TimeFormatMinSec(0.0f));
                // ShowAd rather than SetupAd, which would dispose the countdown's group while its
                // own callback is still running.
                self->ShowAd(placement, false);
            }
            // Disposed last, after the final use of the captured values. If a new set-up has
            // already dropped the group, the lock fails and nothing happens.
            if (auto live = group.lock()) live->Dispose();
        }));
}

void CostButtonHelper::SetupAd(const std::string& placement, bool doubleReward) {
    EndCountdown();
    ShowAd(placement, doubleReward);
}

// Chooses between coupon and advert. It leaves the countdown group alone, so callers outside the
// countdown must go through SetupAd.
void CostButtonHelper::ShowAd(const std::string& placement, bool doubleReward) {
    placementID = placement;
    checkReady = false;
    // Cleared before SetVideoReady is reached below, which would otherwise return without changing
    // the button.
    countingTime = false;
    RewardedAdManager* ads = RewardedAdManager::Instance();
    // Asked for even when a coupon will be offered, so the advert can load in the meantime.
    if (ads) ads->PreloadAd(placement);
    if (doubleRewardSwitch) doubleRewardSwitch->Switch(doubleReward);
    CurrencyManager* wallet = CurrencyManager::Instance();
    const engine::BigInteger coupons = CouponBalance();
    // Coupons win over adverts: with unlimited coupons or a balance of 1 or more, the button is
    // active at once whether or not an advert has loaded.
    if ((wallet && wallet->adCouponUnlimited()) || coupons > engine::BigInteger(0)) {
        SetButtonPattern(ButtonPatternType::Coupon);
        SetCostValue("free");
        if (wallet && wallet->adCouponUnlimited())
            SetCouponInfinite();
        else
            SetCoupon(coupons.ToString());
        SetButtonActive(true);
        return;
    }
    const bool ready = ads && ads->IsPlacementAdReady(placement);
    SetVideoReady(ready);
    // Remembers that the advert was missing, so OnEnabled asks again. The coupon branch returns
    // earlier and leaves this false.
    if (!ready) checkReady = true;
}

void CostButtonHelper::SetVideoReady(bool adReady) {
    if (countingTime) return;
    SetButtonActive(adReady);
    SetButtonPattern(adReady ? ButtonPatternType::AdReady : ButtonPatternType::LoadingAd);
}

// ---- life ----

bool CostButtonHelper::FollowsAdvertOf(const std::string& placement) const {
    // A coupon in hand keeps the coupon look: with a balance of 2, an advert event for this very
    // placement is still ignored.
    return !placementID.empty() && placement == placementID && CouponBalance() == engine::BigInteger(0);
}

// These event streams are static and outlive the button, so the subscriptions go into lifetime_
// for Teardown to end. They stay through every set-up, and FollowsAdvertOf decides at each event
// whether it matters.
void CostButtonHelper::Start() {
    engine::Ref<CostButtonHelper> self(this);
    lifetime_.Add(RewardedAdManager::didPreloadAsObservable().Subscribe([self](const RewardedAdManager::AdEventArgs& args) {
        if (self && self->FollowsAdvertOf(args.PlacementId)) self->SetVideoReady(true);
    }));
    // An advert that begins to show is used up: the button waits for the next load.
    lifetime_.Add(RewardedAdManager::didStartAsObservable().Subscribe([self](const RewardedAdManager::AdEventArgs& args) {
        if (self && self->FollowsAdvertOf(args.PlacementId)) self->SetVideoReady(false);
    }));
}

void CostButtonHelper::OnEnabled() {
    // An advert may have loaded while the button was hidden.
    if (!checkReady || placementID.empty()) return;
    RewardedAdManager* ads = RewardedAdManager::Instance();
    SetVideoReady(ads && ads->IsPlacementAdReady(placementID));
}

void CostButtonHelper::Teardown() {
    // The countdown has a group of its own, apart from lifetime_, so both must be ended.
    EndCountdown();
    lifetime_.Dispose();
}

}  // namespace plyfold
