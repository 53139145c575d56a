// The price button: currency, store and free prices, shop packages, advert prices with coupons or
// the placement's advert, and the refresh countdown; one set-up owns the button's timers.
#include "economy/EconomyTestSupport.h"

#include "economy/DeviceTimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/CostButtonHelper.h"
#include "services/RewardedAdManager.h"
#include "support/FakeAdvertNetwork.h"
#include "ui/GraphicColorSwitch.h"

#include <gtest/gtest.h>

#include <string>

using plyfold::CostButtonHelper;
using plyfold::VirtualItemCostType;
using Pattern = CostButtonHelper::ButtonPatternType;

namespace {

// Builds a price button by hand from bare objects, calls its set-up methods and reads the outcome
// back from the switches and texts. Adverts are played through the fake network: Loaded and Opened
// report events for one placement, and the button may react only to the placement it is bound to.
// Several set-ups run one after another on the same button, so many checks are about what an
// earlier one must not leave behind. Countdowns are moved on by Seconds, which steps frames.
class CostButton : public economy_test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The three packages differ in their currency because that decides how the price is
        // written: tickets with the amount owned, gems in full digits, coins shortened.
        content.WriteTable("ShopPackageConfig", R"({"data":[
          {"name":"ticket_box","id":"ticket_box","costType":"Currency","costMetadataId":"ticket_gold","cost":"2","available":true},
          {"name":"gem_box","id":"gem_box","costType":"Currency","costMetadataId":"GEM","cost":"1500","available":true},
          {"name":"coin_box","id":"coin_box","costType":"Currency","costMetadataId":"COIN","cost":"1500","available":true}]})");
        // Called for its effect and not its result: the manager has to be there before the frame
        // in which the button starts.
        network.Manager();
        button = Make(true);
        Frame();  // the button starts and follows the advert manager
    }

    // The active state is set before the component is added, so a button made with false has not
    // started until a test enables it.
    CostButtonHelper* Make(bool active) {
        auto* go = engine::GameObject::Create("PriceButton");
        go->SetActive(active);
        go->AddComponent<engine::RectTransform>();
        auto* b = go->AddComponent<CostButtonHelper>();
        // The counts give each switch one colour for each state the button may select. The tests
        // expect colour index 3 for a price that is too dear, so that switch needs four.
        b->patternSwitch = Switch(go, "Pattern", 6);
        b->buttonActiveSwitch = Switch(go, "Active", 2);
        b->costValueColorSwitch = Switch(go, "Colour", 4);
        b->doubleRewardSwitch = Switch(go, "Double", 2);
        b->buttonText = Text(go, "Caption");
        b->costValueText = Text(go, "Price");
        b->couponQtyText = Text(go, "Coupons");
        b->timerText = Text(go, "Timer");
        auto* icon = engine::GameObject::Create("Icon");
        icon->transform().SetParent(&go->transform(), false);
        icon->AddComponent<engine::RectTransform>();
        b->costIconImage = icon->AddComponent<engine::Image>();
        return b;
    }
    static plyfold::GraphicColorSwitch* Switch(engine::GameObject* parent, const std::string& name, int states) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetParent(&parent->transform(), false);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Image>();
        auto* s = go->AddComponent<plyfold::GraphicColorSwitch>();
        // All states share the same white, since the tests read only the index the switch stands
        // on.
        s->colors.assign(static_cast<size_t>(states), engine::Color{1, 1, 1, 1});
        return s;
    }
    static engine::Text* Text(engine::GameObject* parent, const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetParent(&parent->transform(), false);
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<engine::Text>();
    }

    // Without an argument this reads the fixture's button; a test with a second button passes its
    // own.
    Pattern Look(CostButtonHelper* b = nullptr) const {
        return static_cast<Pattern>((b ? b : button)->patternSwitch->CurrentIndex());
    }
    bool Enabled(CostButtonHelper* b = nullptr) const { return (b ? b : button)->buttonActiveSwitch->CurrentIndex() == 1; }
    int Colour() const { return button->costValueColorSwitch->CurrentIndex(); }
    std::string Price() const { return button->costValueText->text(); }
    std::string Timer() const { return button->timerText->text(); }
    static double Now() { return plyfold::DeviceTimeManager::Instance()->QueryDeviceTimeInSecond(); }
    // Frames of a quarter second: the engine caps a frame's time at a third of one.
    void Seconds(int n) {
        // Four quarter-second frames make one second, so Seconds(5) runs 20 frames.
        for (int i = 0; i < 4 * n; ++i) Frame(0.25);
    }

    testing_support::FakeAdvertNetwork network;
    CostButtonHelper* button = nullptr;
};

TEST_F(CostButton, PricesByCostType) {
    struct Case {
        const char* name;
        VirtualItemCostType type;
        const char* value;
        // Matters for a currency price only: the store case passes false and still expects colour
        // 1, while the coin price passes false and expects 3.
        bool affordable;
        Pattern look;
        const char* price;
        int colour;
    };
    for (const Case& c : {Case{"free", VirtualItemCostType::Free, "", true, Pattern::TextOnly, "free", 1},
                          Case{"store", VirtualItemCostType::IAP, "$0.99", false, Pattern::TextOnly, "$0.99", 1},
                          Case{"coins", VirtualItemCostType::Currency, "1.5a", true, Pattern::Currecny, "1.5a", 1},
                          Case{"too dear", VirtualItemCostType::Currency, "9z", false, Pattern::Currecny, "9z", 3}}) {
        // All cases go to the same button, so each must overwrite the look of the one before. The
        // last leaves "9z" in place, which the ignored video price below relies on.
        button->SetupCost(c.type, "COIN", c.value, c.affordable);
        EXPECT_EQ(Look(), c.look) << c.name;
        EXPECT_EQ(Price(), c.price) << c.name;
        EXPECT_EQ(Colour(), c.colour) << c.name;
    }
    // A video price is set up by SetupAd: the cost set-up leaves the button as it was.
    button->SetupCost(VirtualItemCostType::Video, "offline", "ignored", false);
    EXPECT_EQ(Look(), Pattern::Currecny);
    EXPECT_EQ(Price(), "9z");

    button->SetupTextButton("sold_out", false);
    EXPECT_EQ(Look(), Pattern::TextOnly);
    EXPECT_EQ(Price(), "sold_out");
    // A disabled text button has colour 0, apart from both the normal 1 and the 3 of a price that
    // is too dear.
    EXPECT_EQ(Colour(), 0);
}

TEST_F(CostButton, AShopPackageIsAlwaysInTheNormalColourAndEnabledOnlyWhenAffordable) {
    SetBalance("ticket_gold", 5);
    const auto* tickets = plyfold::GameConfigManager::Instance().shopPackageConfig["ticket_box"];
    ASSERT_NE(tickets, nullptr);
    button->SetupCost(*tickets, "buy");
    EXPECT_EQ(button->buttonText->text(), "buy");
    EXPECT_EQ(Price(), "2 (5)") << "the price beside the tickets owned";
    EXPECT_EQ(Look(), Pattern::Currecny);
    EXPECT_EQ(Colour(), 1);
    EXPECT_TRUE(Enabled());

    SetBalance("GEM", 10);
    button->SetupCost(*plyfold::GameConfigManager::Instance().shopPackageConfig["gem_box"], "buy");
    // The same cost of 1500 reads "1500" in gems and "1.5a" in coins below, so the currency and
    // not the amount picks the short form.
    EXPECT_EQ(Price(), "1500") << "gems in full digits";
    EXPECT_EQ(Colour(), 1) << "the shop greys the button instead";
    // 10 gems against 1500 switch the button off, while the colour stays the same as for the
    // affordable tickets.
    EXPECT_FALSE(Enabled());

    button->SetupCost(*plyfold::GameConfigManager::Instance().shopPackageConfig["coin_box"], "buy");
    EXPECT_EQ(Price(), "1.5a");
}

TEST_F(CostButton, CouponsPayWithoutAnAdvertAndWithoutThemTheButtonWaitsForItsPlacement) {
    SetBalance("ADCOUPON", 5);
    button->SetupAd("freeGacha", true);
    EXPECT_EQ(Look(), Pattern::Coupon);
    EXPECT_EQ(Price(), "free");
    // Read as one coupon to pay out of five owned, in the same form as the ticket price.
    EXPECT_EQ(button->couponQtyText->text(), "1 (5)");
    EXPECT_TRUE(Enabled()) << "no advert is loaded, yet a coupon pays";
    EXPECT_EQ(button->doubleRewardSwitch->CurrentIndex(), 1);
    network.Loaded("freeGacha");
    EXPECT_EQ(Look(), Pattern::Coupon) << "advert events leave a coupon button alone";

    // The coupons have to be gone before the next set-up, because a single one would bring back
    // the coupon look and no advert would be asked for.
    SetBalance("ADCOUPON", 0);
    button->SetupAd("offline", false);
    EXPECT_EQ(Look(), Pattern::LoadingAd);
    EXPECT_FALSE(Enabled());
    // Exactly one request: a set-up that asked again on each refresh would raise the count.
    EXPECT_EQ(log.Count("[AdManager] PreloadAd offline"), 1u) << "the set-up asks for the advert";
    network.Loaded("freeGacha");
    EXPECT_EQ(Look(), Pattern::LoadingAd) << "another placement's advert";
    network.Loaded("offline");
    EXPECT_EQ(Look(), Pattern::AdReady);
    EXPECT_TRUE(Enabled());
    network.Opened("offline");
    EXPECT_EQ(Look(), Pattern::LoadingAd) << "an advert that shows is used up";
}

TEST_F(CostButton, AButtonSetUpBeforeItFirstShowsLooksAgainWhenEnabled) {
    CostButtonHelper* hidden = Make(false);
    hidden->SetupAd("offline", false);
    EXPECT_EQ(Look(hidden), Pattern::LoadingAd);
    network.Loaded("offline");  // it has not started, so it heard nothing
    // No frame runs between enabling and the check, so the button has to look at the advert state
    // while it is being enabled.
    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(Look(hidden), Pattern::AdReady);
    EXPECT_TRUE(Enabled(hidden));
}

TEST_F(CostButton, ARefreshCountdownShowsMinutesAndSecondsThenTheAdvertLook) {
    // The arguments are the placement, the present time and the moment of the refresh; here that
    // moment is one second past.
    button->SetupAdTimer("freeGacha", Now(), Now() - 1);
    EXPECT_EQ(Look(), Pattern::LoadingAd) << "a refresh time already reached is the advert look at once";
    EXPECT_FALSE(button->countingTime);

    button->SetupAdTimer("freeGacha", Now(), Now() + 65);
    EXPECT_EQ(Look(), Pattern::Timer);
    EXPECT_EQ(button->buttonText->text(), "time_remaining");
    // 65 seconds split into 1 minute and 5 seconds, both padded to two digits. The text is there
    // at once, before any frame has run.
    EXPECT_EQ(Timer(), "01:05");
    EXPECT_FALSE(Enabled());
    network.Loaded("freeGacha");
    EXPECT_EQ(Look(), Pattern::Timer) << "the countdown holds the look";
    Seconds(5);
    // 65 - 5 = 60 seconds left, which carries over to a full minute and not to "00:60".
    EXPECT_EQ(Timer(), "01:00");
    // These 60 seconds use up the rest, so the countdown ends and the button takes the advert
    // look. The advert reported during the countdown counts now, and no second Loaded is needed.
    Seconds(60);
    EXPECT_EQ(Look(), Pattern::AdReady) << "the advert loaded meanwhile";
    EXPECT_TRUE(Enabled());
    // An ended countdown must remove its subscription from the button's list, or each refresh
    // would leave one more behind.
    EXPECT_EQ(button->Disposable().Count(), 0u) << "the countdown ended with it";
}

TEST_F(CostButton, ANewSetUpEndsTheCountdownOfTheOneBefore) {
    // A shop cell counting down one package's refresh is recycled for another package.
    button->SetupAdTimer("scratchTicketSlot", Now(), Now() + 10);
    button->SetupAd("freeGacha", false);
    network.Loaded("freeGacha");
    ASSERT_EQ(Look(), Pattern::AdReady);
    // 12 seconds run past the end of the old 10 second countdown, so both its ticks and its final
    // rebinding would have shown by now.
    Seconds(12);
    EXPECT_EQ(button->placementID, "freeGacha") << "the old countdown does not bind the old placement back";
    EXPECT_EQ(Look(), Pattern::AdReady);
    // The later set-up does not clear the timer text, so the first value still standing proves
    // that no tick has written to it.
    EXPECT_EQ(Timer(), "00:10") << "nor does it count on";

    // Countdowns do not pile up: only the last one runs and ends.
    button->SetupAdTimer("offline", Now(), Now() + 30);
    button->SetupAdTimer("offline", Now(), Now() + 3);
    // 4 seconds finish the 3 second countdown but would leave the first one at about 26, so a
    // survivor would show in the timer text.
    Seconds(4);
    // No advert was reported for this placement in the test, so the ended countdown falls to the
    // waiting look.
    EXPECT_EQ(Look(), Pattern::LoadingAd);
    EXPECT_FALSE(button->countingTime);
    EXPECT_EQ(Timer(), "00:00") << "the 30 s countdown would still be writing its time";

    // A currency price unbinds the placement: its adverts no longer turn the button.
    button->SetupCost(VirtualItemCostType::Currency, "COIN", "100", true);
    network.Loaded("offline");
    EXPECT_EQ(Look(), Pattern::Currecny);
    EXPECT_TRUE(button->placementID.empty());
}

TEST_F(CostButton, ADestroyedButtonsCountdownAndAdvertEventsEndWithIt) {
    button->SetupAdTimer("offline", Now(), Now() + 2);
    engine::Destroy(button->gameObject());
    Frame();
    // 3 seconds pass the 2 second end, so both the ticks and the ending of the countdown would run
    // if it were still alive.
    Seconds(3);
    network.Loaded("offline");  // would reach the destroyed button if a subscription outlived it
    // The button is gone and leaves nothing to read. The test passes by getting here, since a
    // subscription that outlived the button would touch a destroyed object.
    SUCCEED();
}

}  // namespace
