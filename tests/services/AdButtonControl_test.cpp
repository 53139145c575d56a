// A button priced in rewarded videos: the coupon look while the player holds ad coupons, else the
// advert's readiness, which follows the advert manager's loads and opens of its own placement.
#include "economy/EconomyTestSupport.h"

#include "data/localization/LocalizeTextPic.h"
#include "economy/AttrListString.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/AdButtonControl.h"
#include "services/RewardedAdManager.h"
#include "support/FakeAdvertNetwork.h"
#include "ui/GraphicColorSwitch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

using plyfold::AdButtonControl;
using plyfold::RewardedAdManager;

namespace {

// Builds a button by hand with its three colour switches and coupon line, and drives it through a
// fake advert network. The tests read the switch indices, which stand for the look the player
// would see.
class AdButton : public economy_test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Called before the button is created, so the manager is there when the button begins to
        // follow it in the frame at the end of SetUp.
        network.Manager();
        auto* go = engine::GameObject::Create("AdButton");
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Image>();
        button = go->AddComponent<AdButtonControl>();
        // Three states, one for each look the tests name: advert ready, advert not ready and
        // coupon. The other two switches are plain on or off pairs.
        button->buttonTypeSwitch = Switch("Type", 3);
        button->buttonActiveSwitch = Switch("Active", 2);
        button->doubleRewardSwitch = Switch("Double", 2);
        auto* line = engine::GameObject::Create("Coupons");
        line->transform().SetParent(&go->transform(), false);
        line->AddComponent<engine::RectTransform>();
        coupons = line->AddComponent<plyfold::LocalizeTextPic>();
        button->conponValueText = coupons;
        Frame();  // the button starts and follows the manager
    }

    plyfold::GraphicColorSwitch* Switch(const std::string& name, int states) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Image>();
        auto* s = go->AddComponent<plyfold::GraphicColorSwitch>();
        // The colours can all be the same because the tests check the selected index and not the
        // tint; what matters is one entry per state.
        s->colors.assign(static_cast<size_t>(states), engine::Color{1, 1, 1, 1});
        return s;
    }
    int Type() const { return button->buttonTypeSwitch->CurrentIndex(); }
    int Active() const { return button->buttonActiveSwitch->CurrentIndex(); }
    // Load requests are counted through the manager's log line, which shows that a request was
    // made even when no advert has arrived.
    size_t LoadsOf(const std::string& placement) const { return log.Count("[AdManager] PreloadAd " + placement); }
    static RewardedAdManager& ads() { return *RewardedAdManager::Instance(); }
    void Loaded(const std::string& placement) { network.Loaded(placement); }
    void Opened(const std::string& placement) { network.Opened(placement); }

    testing_support::FakeAdvertNetwork network;
    // Both pointers belong to objects in the scene, so the fixture does not delete them, and
    // button must not be used once a test has destroyed its object.
    AdButtonControl* button = nullptr;
    plyfold::LocalizeTextPic* coupons = nullptr;
};

TEST_F(AdButton, WithTheAdvertLoadedItIsReadyAndAsksForNothing) {
    Loaded("offline");
    // Counted after the advert has arrived, so any request made on the way is in the baseline and
    // the later comparison sees nothing but what Setup adds.
    const size_t loads = LoadsOf("offline");
    button->Setup("offline", true);
    EXPECT_EQ(Type(), AdButtonControl::kAdReady);
    EXPECT_EQ(Active(), 1);
    EXPECT_EQ(button->doubleRewardSwitch->CurrentIndex(), 1);
    EXPECT_EQ(LoadsOf("offline"), loads);
}

TEST_F(AdButton, WithoutTheAdvertItAsksForALoadAndTurnsReadyWhenItArrives) {
    button->Setup("freeGacha", false);
    EXPECT_EQ(Type(), AdButtonControl::kAdNotReady);
    EXPECT_EQ(Active(), 0);
    EXPECT_EQ(button->doubleRewardSwitch->CurrentIndex(), 0);
    EXPECT_EQ(LoadsOf("freeGacha"), 1u);

    // Events arrive for all placements, so the button has to filter by the name given to Setup. A
    // load and an open of a foreign placement are both tried, since each could flip the look the
    // wrong way.
    Loaded("offline");
    EXPECT_EQ(Type(), AdButtonControl::kAdNotReady) << "another placement's load changes nothing";
    Loaded("freeGacha");
    EXPECT_EQ(Type(), AdButtonControl::kAdReady) << "without another Setup";
    EXPECT_EQ(Active(), 1);

    Opened("offline");
    EXPECT_EQ(Type(), AdButtonControl::kAdReady) << "another placement's open changes nothing";
    // Opening consumes the advert, so the button falls back to not ready at once and does not wait
    // for another Setup.
    Opened("freeGacha");
    EXPECT_EQ(Type(), AdButtonControl::kAdNotReady);
    EXPECT_EQ(Active(), 0);
    EXPECT_FALSE(ads().IsPlacementAdReady("freeGacha")) << "an opened advert is used up";
}

TEST_F(AdButton, CouponsShowTheCouponLookWhichTheAdvertsEventsLeaveAlone) {
    // The balance is set before Setup, which picks the coupon look and the text from what the
    // player owns at that time.
    SetBalance("ADCOUPON", 5);
    button->Setup("scratchTicketSlot", false);
    EXPECT_EQ(Type(), AdButtonControl::kAdCoupon);
    EXPECT_EQ(Active(), 1);
    EXPECT_EQ(coupons->key(), "[adoupon] 1({0})");
    ASSERT_TRUE(coupons->parameters());
    ASSERT_EQ(coupons->parameters()->size(), 1u);
    // The balance fills the {0} slot as text. std::get throws if the parameter is held as another
    // type, so this also pins down the kind of the argument.
    EXPECT_EQ(std::get<std::string>(coupons->parameters()->front().value()), "5");
    EXPECT_EQ(LoadsOf("scratchTicketSlot"), 0u) << "a coupon pays: no advert is needed";
    EXPECT_EQ(network.AdOf("scratchTicketSlot"), nullptr);

    // Both events name the button's own placement, so it is the coupon balance, not the placement
    // filter, that keeps the look unchanged.
    Loaded("scratchTicketSlot");
    Opened("scratchTicketSlot");
    EXPECT_EQ(Type(), AdButtonControl::kAdCoupon);
    EXPECT_EQ(Active(), 1);
}

TEST_F(AdButton, UnlimitedCouponsShowTheInfiniteLineYetTheAdvertsEventsStillCountWithNoneOwned) {
    // Coupons are made unlimited while no balance is set, which separates the two conditions:
    // Setup accepts either, whereas the event handler goes by the owned amount.
    auto unlimited = std::make_shared<plyfold::AttrListString>();
    unlimited->SetValue({"ADCOUPON"});
    wallet().UnlimitedCurrencyAttributes = unlimited;
    button->Setup("scratchTicketNew", false);
    EXPECT_EQ(Type(), AdButtonControl::kAdCoupon);
    EXPECT_EQ(coupons->key(), "[adoupon]  [infinite]");
    Loaded("scratchTicketNew");
    EXPECT_EQ(Type(), AdButtonControl::kAdReady) << "the events look at the balance only";
}

TEST_F(AdButton, AnUnboundButtonIgnoresTheEventsAndADestroyedOneIsNoLongerCalled) {
    Loaded("offline");
    // The load above came before any Setup, so the button had no placement to match and both
    // switches stay at their first state.
    EXPECT_EQ(Type(), 0);
    EXPECT_EQ(Active(), 0);
    button->Setup("offline", false);
    engine::Destroy(button->gameObject());
    Frame();
    Opened("offline");  // would reach a destroyed button if the subscription outlived it
    // There is no value to compare at the end; the test passes by getting here without a call into
    // the destroyed button.
    SUCCEED();
}

}  // namespace
