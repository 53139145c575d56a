#pragma once

#include "data/localization/LocalizeTextPic.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/GraphicSwitch.h"

#include <string>

namespace plyfold {

// The look of a button whose price is a rewarded video: whether the player pays with an ad
// coupon or with an advert, whether the placement's advert is loaded, and the optional
// double-reward badge. It only shows state; the page that owns the button handles the press.
class AdButtonControl : public engine::Component {
public:
    // Looks of `buttonTypeSwitch`.
    static constexpr int kAdNotReady = 0;
    static constexpr int kAdReady = 1;
    static constexpr int kAdCoupon = 2;

    engine::Ref<GraphicSwitch> buttonTypeSwitch;
    engine::Ref<GraphicSwitch> doubleRewardSwitch;
    engine::Ref<GraphicSwitch> buttonActiveSwitch;
    // The coupon line; its key is one of the two below.
    engine::Ref<LocalizeTextPic> conponValueText;
    std::string adCouponInfiniteString = "[adoupon]  [infinite]";
    std::string adCouponCountString = "[adoupon] 1({0})";
    // Empty until the first Setup.
    std::string placementID;

    // Binds the button to a placement and shows the coupon look, or the advert's readiness
    // (asking for a load when it is not ready).
    void Setup(const std::string& placementId, bool doubleReward);

    template <class V>
    void Fields(V& v) {
        v.Field("buttonTypeSwitch", buttonTypeSwitch);
        v.Field("doubleRewardSwitch", doubleRewardSwitch);
        v.Field("buttonActiveSwitch", buttonActiveSwitch);
        v.Field("conponValueText", conponValueText);
        v.Field("adCouponInfiniteString", adCouponInfiniteString);
        v.Field("adCouponCountString", adCouponCountString);
    }

protected:
    void Start() override;
    void Teardown() override;

private:
    // Loads and opens change the look only of a bound button paying by advert for that placement.
    bool FollowsAdvertOf(const std::string& placement) const;
    void ShowAdvertLook(bool ready);

    engine::rx::CompositeDisposable lifetime_;
};

}  // namespace plyfold
