/*
 * Chooses between the coupon look and the advert look of a button and keeps the latter in step
 * with the advert's loading. Setup binds the placement and decides once, coupons before adverts.
 * Start then subscribes to the manager's load and start events, which change the look only if
 * FollowsAdvertOf accepts their placement. Later changes of the coupon balance are not watched
 * here, so they need another Setup.
 */
#include "services/AdButtonControl.h"

#include "data/localization/LocalizeTextPic.h"
#include "economy/CurrencyManager.h"
#include "foundation/NumberUtil.h"
#include "services/RewardedAdManager.h"
#include "ui/GraphicSwitch.h"

namespace plyfold {

void AdButtonControl::Setup(const std::string& placementId, bool doubleReward) {
    placementID = placementId;
    if (doubleRewardSwitch) doubleRewardSwitch->Switch(doubleReward);
    CurrencyManager* wallet = CurrencyManager::Instance();
    const bool unlimited = wallet && wallet->adCouponUnlimited();
    const engine::BigInteger coupons = wallet ? wallet->adCoupon()->Value() : engine::BigInteger(0);
    // Unlimited coupons win even at a balance of zero. Without a wallet the balance counts as zero
    // and the advert decides.
    if (unlimited || coupons > engine::BigInteger(0)) {
        if (buttonTypeSwitch) buttonTypeSwitch->Switch(kAdCoupon);
        if (conponValueText) {
            if (unlimited) {
                // The parameters are set before the text in both cases; the unlimited line takes
                // none, so those of an earlier count are cleared.
                conponValueText->SetParameters(std::vector<engine::FormatArg>{});
                conponValueText->set_text(adCouponInfiniteString);
            } else {
                conponValueText->SetParameters(std::vector<engine::FormatArg>{NumberUtil::ToFriendlyString(coupons)});
                conponValueText->set_text(adCouponCountString);
            }
        }
        if (buttonActiveSwitch) buttonActiveSwitch->Switch(true);
        return;
    }
    RewardedAdManager* ads = RewardedAdManager::Instance();
    const bool ready = ads && ads->IsPlacementAdReady(placementID);
    ShowAdvertLook(ready);
    // When this load completes, the subscription made in Start turns the button to its ready look.
    if (!ready && ads) ads->PreloadAd(placementID, false);
}

void AdButtonControl::ShowAdvertLook(bool ready) {
    // The flag doubles as the look: false is kAdNotReady (0), true is kAdReady (1).
    if (buttonTypeSwitch) buttonTypeSwitch->Switch(ready);
    if (buttonActiveSwitch) buttonActiveSwitch->Switch(ready);
}

bool AdButtonControl::FollowsAdvertOf(const std::string& placement) const {
    if (placementID.empty() || placement != placementID) return false;
    // Only the balance counts here, not the unlimited flag: with unlimited coupons and none
    // owned, the advert's own events still turn the button to the advert looks.
    CurrencyManager* wallet = CurrencyManager::Instance();
    // Without a wallet no coupon can be owned, so the advert is followed.
    return !wallet || wallet->adCoupon()->Value() == engine::BigInteger(0);
}

void AdButtonControl::Start() {
    engine::Ref<AdButtonControl> self(this);
    lifetime_.Add(RewardedAdManager::didPreloadAsObservable().Subscribe([self](const RewardedAdManager::AdEventArgs& args) {
        if (self && self->FollowsAdvertOf(args.PlacementId)) self->ShowAdvertLook(true);
    }));
    lifetime_.Add(RewardedAdManager::didStartAsObservable().Subscribe([self](const RewardedAdManager::AdEventArgs& args) {
        // An advert that starts is used up for this button, which shows not ready until the next
        // load is reported.
        if (self && self->FollowsAdvertOf(args.PlacementId)) self->ShowAdvertLook(false);
    }));
}

void AdButtonControl::Teardown() { lifetime_.Dispose(); }

}  // namespace plyfold
