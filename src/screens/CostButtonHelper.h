#pragma once

#include "economy/config/VirtualItemCostType.h"
#include "engine/core/EnumInfo.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GraphicSwitch.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace plyfold {

struct ShopPackageConfig;

// The price button of the shop, gacha, exploration and advert pages: what a purchase costs (an
// amount with its currency's icon and an affordability colour, a plain text such as a store
// price, "free"), or that a rewarded advert pays for it (loading, ready, ad coupons, a refresh
// countdown). It only shows; the page that owns the button handles the press and the payment.
//
// Each set-up owns the button's countdown: a new one ends the timers of the one before, so a cell
// recycled for another package neither counts down the old package's refresh nor binds back to
// its placement when that countdown would have ended.
class CostButtonHelper : public engine::Component {
public:
    enum class ButtonPatternType { LoadingAd = 0, AdReady = 1, Coupon = 2, Timer = 3, TextOnly = 4, Currecny = 5 };

    // Indexes of costValueColorSwitch.
    static constexpr int kColorDisabled = 0;
    static constexpr int kColorNormal = 1;
    static constexpr int kColorUnaffordable = 3;

    engine::Ref<GraphicSwitch> patternSwitch;
    engine::Ref<GraphicSwitch> buttonActiveSwitch;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Text> costValueText;
    engine::Ref<engine::Text> couponQtyText;
    std::string couponFormat = "1 ({0})";
    std::string couponInfiniteFormat = "[infinite]";
    engine::Ref<GraphicSwitch> costValueColorSwitch;
    engine::Ref<engine::Image> costIconImage;
    engine::Ref<GraphicSwitch> buttonIconSwitch;
    engine::Ref<engine::Text> timerText;
    // The advert placement the button is bound to; empty: none.
    std::string placementID;
    // Optional: the double-reward variant of an advert button.
    engine::Ref<GraphicSwitch> doubleRewardSwitch;
    // The advert was not ready when set up: look again when the button is enabled.
    bool checkReady = false;
    // A refresh countdown runs; advert readiness leaves the look alone meanwhile.
    bool countingTime = false;

    // ---- one widget each ----
    void SetButtonPattern(ButtonPatternType pattern);
    void SetButtonActive(bool active);
    void SetButtonText(const std::string& text);
    void SetCostValue(const std::string& value);
    // Coupon text: couponFormat with the value as {0}.
    void SetCoupon(const std::string& value);
    void SetCouponInfinite();
    void SetCostValueColor(int index);
    void SetCostIcon(const std::shared_ptr<engine::Sprite>& sprite);
    void SetButtonIcon(int iconIdx);
    void SetTimerText(const std::string& text);

    // ---- set-ups ----
    // The text look: price text = text, colour 1 when active, else 0.
    void SetupTextButton(const std::string& text, bool active);
    // A shop package's price: always in the normal colour, the enabled look only when the package
    // is affordable; a ticket price shows the owned tickets beside it ("2 (5)").
    void SetupCost(const ShopPackageConfig& packageConfig, const std::string& caption);
    // A price by cost type: free, a store price, a currency amount (coloured by `affordable`), an
    // animal; video and unpurchasable prices change nothing.
    void SetupCost(VirtualItemCostType costType, const std::string& currencyType, const std::string& valueString,
                   bool affordable);
    // The countdown look with the caption "time_remaining".
    void SetTimer();
    // An advert button that opens at `nextRefreshTime` (device-time seconds): disabled with a
    // "mm:ss" countdown until then, the advert look from then on.
    void SetupAdTimer(const std::string& placement, double currentTime, double nextRefreshTime);
    // A button paid by a rewarded advert of the placement: the coupon look while the player has
    // ad coupons (or unlimited ones), else the advert's loading or ready look.
    void SetupAd(const std::string& placement, bool doubleReward);
    // The advert loading / ready look; nothing while a countdown runs.
    void SetVideoReady(bool adReady);

    // The subscriptions of the current set-up's countdown (made on first use).
    engine::rx::CompositeDisposable& Disposable();

    template <class V>
    void Fields(V& v) {
        v.Field("patternSwitch", patternSwitch);
        v.Field("buttonActiveSwitch", buttonActiveSwitch);
        v.Field("buttonText", buttonText);
        v.Field("costValueText", costValueText);
        v.Field("couponQtyText", couponQtyText);
        v.Field("couponFormat", couponFormat);
        v.Field("couponInfiniteFormat", couponInfiniteFormat);
        v.Field("costValueColorSwitch", costValueColorSwitch);
        v.Field("costIconImage", costIconImage);
        v.Field("buttonIconSwitch", buttonIconSwitch);
        v.Field("timerText", timerText);
        v.Field("placementID", placementID);
        v.Field("doubleRewardSwitch", doubleRewardSwitch);
    }

protected:
    void Start() override;
    void OnEnabled() override;
    void Teardown() override;

private:
    // Ends the countdown of the set-up before.
    void EndCountdown();
    // SetupAd without ending the countdown, for the countdown's own end.
    void ShowAd(const std::string& placement, bool doubleReward);
    // Only a bound button without coupons follows its placement's advert events.
    bool FollowsAdvertOf(const std::string& placement) const;

    std::shared_ptr<engine::rx::CompositeDisposable> countdown_;
    engine::rx::CompositeDisposable lifetime_;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::CostButtonHelper::ButtonPatternType, LoadingAd, AdReady, Coupon, Timer, TextOnly, Currecny)
