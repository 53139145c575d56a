// The gacha offer page of the popup layer over the shop's tables, headless: the chest it offers,
// its price, a refusal that leaves it open, and a purchase that hands over to the reveal.
#include "ScreensFixture.h"

#include "camera/CameraControl.h"
#include "economy/ShopManager.h"
#include "engine/render/Camera.h"
#include "screens/GachaPanel.h"
#include "screens/GachaVisualController.h"
#include "economy/ShopPackageData.h"
#include "services/AdButtonControl.h"
#include "support/FakeAdvertNetwork.h"
#include "support/FakeVideoRewardManager.h"
#include "support/TutorialsRegistered.h"
#include "services/RewardedAdManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/GraphicColorSwitch.h"

#include <gtest/gtest.h>

#include <string>

using namespace plyfold;

namespace {

// The reward is plain coins, so a purchase can be told by the GEM balance, which the content
// leaves alone.
constexpr const char* kRewards = R"({"data":[
  {"name":"coin_100","id":"coin_100","type":"Currency","metadataString":"COIN","quantity":"100"}]})";

constexpr const char* kPackages = R"({"data":[
  {"name":"goldChest","id":"goldChest","costType":"Currency","costMetadataId":"GEM","cost":"10","available":true,
   "showInShop":true,"purchaseLimit":-1,"content":{"coin_100":1}}]})";

// The fixture sets up what a purchase passes through: the offer page, the gacha page and a stage
// with the world camera. Tests open the offer with ShowGachaPackagePopup, click by button number
// and follow the page history from the offer to the reveal and back to the HUD.
class GachaOfferPage : public screens_testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        content.WriteTable("VirtualItemConfig", kRewards);
        // Asking Packages() instead of naming the table lets a derived fixture put in its own
        // while sharing this SetUp. The virtual call reaches the derived version because SetUp
        // runs after the whole object is constructed.
        content.WriteTable("ShopPackageConfig", Packages());
        worldCam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        engine::GameObject::Create("CameraRig")->AddComponent<CameraControl>()->camera = worldCam;
        auto* stageRoot = engine::GameObject::Create("Stage");
        // The stage starts switched off, so the reveal has something to bring up.
        stageRoot->SetActive(false);
        engine::GameObject::Create("GachaStage")->AddComponent<GachaVisualController>()->sceneObject = stageRoot;

        engine::GameObject* layer = popup->genericView()->gameObject();
        offer = MakePanel("ItemPopupPanel", layer);
        // Texts are reached by slot number: 0 is the title, 1 the message and 3 the price in the
        // tests below, so the list must reach at least that far.
        for (int i = 0; i < 7; ++i) offer->panelTexts.emplace_back(AddText(offer->gameObject(), "Text" + std::to_string(i)));
        gacha = MakePanel<GachaPanel>("GachaPanel", layer);
        auto& pages = popup->genericView()->ViewPanels;
        pages[PopupView::ITEM_POPUP] = offer;
        pages[PopupView::GACHA_PANEL] = gacha;
        Frames(2);
    }

    virtual const char* Packages() const { return kPackages; }

    static void SetGems(long amount) { CurrencyManager::Instance()->GetCurrency("GEM")->SetValue(engine::BigInteger(amount)); }

    ViewPanel* offer = nullptr;
    GachaPanel* gacha = nullptr;
    engine::Camera* worldCam = nullptr;
};

TEST_F(GachaOfferPage, WithoutTicketsTheGemChestIsOfferedAtItsPrice) {
    // Five gems are fewer than the price of 10: the chest is offered and priced even to a player
    // who cannot pay for it.
    SetGems(5);
    popup->ShowGachaPackagePopup();
    Frames(2);
    ASSERT_EQ(popup->CurrentPage(), PopupView::ITEM_POPUP);
    EXPECT_EQ(PageText(PopupView::ITEM_POPUP, 0), "goldChest_name");
    EXPECT_EQ(PageText(PopupView::ITEM_POPUP, 1), "purchase_msg");
    EXPECT_EQ(PageText(PopupView::ITEM_POPUP, 3), "10");
}

TEST_F(GachaOfferPage, AnUnaffordableChestSaysSoAndThePageStays) {
    SetGems(5);
    popup->ShowGachaPackagePopup();
    Frames(2);
    popup->ClickButton(PopupView::ITEM_POPUP, 0);
    Frames(2);
    EXPECT_TRUE(toastPage->IsShowing());
    EXPECT_EQ(toastPage->GetText(0)->text(), "Not enough GEM!");
    EXPECT_EQ(popup->CurrentPage(), PopupView::ITEM_POPUP);
    // The refusal must come before any payment, so all five gems remain.
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(5));
}

TEST_F(GachaOfferPage, BuyingClosesTheOfferAndRevealsThePullUntilTheGachaPageCloses) {
    SetGems(100);
    popup->ShowGachaPackagePopup();
    Frames(2);
    popup->ClickButton(PopupView::ITEM_POPUP, 0);
    Frames(3);
    // The price of 10 comes off once: 100 becomes 90.
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(90));
    EXPECT_EQ(popup->history(), (std::vector<int>{PopupView::GACHA_PANEL})) << "the offer made way for the reveal";
    EXPECT_FALSE(worldCam->enabled()) << "the stage is up";
    // One item, because the package's content is a single coin_100.
    EXPECT_EQ(gacha->items().size(), 1u);

    // A second click on the closed offer's button buys nothing: its group ended with the purchase.
    popup->ClickButton(PopupView::ITEM_POPUP, 0);
    Frames(3);
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(90));

    // The tap sets the reveal going and the 300 frames let it reach Finished. The test closes the
    // page only from that phase, which the assertion confirms first.
    gacha->OnTapGacha.OnNext({});
    Frames(5 * 60);
    ASSERT_EQ(gacha->phase(), GachaPanel::Finished);
    gacha->onClickCloseButton.Raise();
    Frames(2);
    EXPECT_TRUE(popup->history().empty());
    // Closing the gacha page has to give the world camera back; otherwise the HUD would return
    // with the camera still off.
    EXPECT_TRUE(worldCam->enabled());
}

// The offer beside its advert chests: the normal one paid by a video of "freeGacha", the
// tutorial's free one, bought at most once. The page's button 1 carries the advert look.
constexpr const char* kAdvertChests = R"({"data":[
  {"name":"goldChest","id":"goldChest","costType":"Currency","costMetadataId":"GEM","cost":"10","available":true,
   "showInShop":true,"purchaseLimit":-1,"content":{"coin_100":1}},
  {"name":"goldChestAd","id":"goldChestAd","costType":"Video","costMetadataId":"freeGacha","available":true,
   "purchaseLimit":-1,"content":{"coin_100":1}},
  {"name":"tutorialChestAd","id":"tutorialChestAd","costType":"Free","available":true,
   "purchaseLimit":1,"content":{"coin_100":1}}]})";

class AdvertChests : public GachaOfferPage {
protected:
    void SetUp() override {
        // The base SetUp has to run first, since it makes the offer page that the buttons are
        // attached to.
        GachaOfferPage::SetUp();
        videos = engine::GameObject::Create("Videos")->AddComponent<testing_support::FakeVideoRewardManager>();
        // The order here is the button number used in clicks: BuyButton becomes 0 and
        // AdChestButton 1.
        for (const char* name : {"BuyButton", "AdChestButton"}) {
            auto* go = MakeObject(name, offer->gameObject());
            go->AddComponent<engine::RectTransform>();
            go->AddComponent<engine::Image>();
            offer->panelButtons.emplace_back(go->AddComponent<engine::Button>());
        }
        engine::GameObject* adButton = offer->panelButtons[1]->gameObject();
        auto* look = adButton->AddComponent<GraphicColorSwitch>();
        // Three colours give the switch an entry for each of the looks the readiness test meets:
        // not ready, ready and coupon.
        look->colors.assign(3, engine::Color{1, 1, 1, 1});
        control = adButton->AddComponent<AdButtonControl>();
        control->buttonTypeSwitch = look;
        network.Manager();
        Frames(2);
    }
    const char* Packages() const override { return kAdvertChests; }

    static int Bought(const std::string& id) {
        // A chest with no record, or with an empty one, counts as not bought. Both are tested
        // before the count is read.
        auto* record = ShopManager::shopPackageDataDict().find(id);
        return record && *record ? (*record)->purchasedCount : 0;
    }
    // Opens the offer and takes its advert chest.
    void TakeTheAdvertChest() {
        // Five gems cannot pay for the gem chest, so a purchase made here has to come from the
        // advert chest.
        SetGems(5);
        popup->ShowGachaPackagePopup();
        Frames(2);
        ASSERT_TRUE(offer->panelButtons[1]->gameObject()->activeSelf()) << "the advert chest is offered";
        popup->ClickButton(PopupView::ITEM_POPUP, 1);
        Frames(3);
    }

    AdButtonControl* control = nullptr;
    testing_support::FakeVideoRewardManager* videos = nullptr;
    testing_support::FakeAdvertNetwork network;
};

TEST_F(AdvertChests, TheTutorialChestIsOfferedWhileThePaintingTutorialExistsAndItsLimitAllows) {
    struct Case {
        bool tutorialExists;
        int alreadyBought;
        const char* taken;
    };
    // The tutorial chest needs both conditions. Without the tutorial the normal chest is taken;
    // with it and 0 bought, 0 is under the limit of 1 and the tutorial chest is taken; with 1
    // bought the limit is reached and the normal chest returns.
    const Case cases[] = {{false, 0, "goldChestAd"}, {true, 0, "tutorialChestAd"}, {true, 1, "goldChestAd"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tutorialExists ? "tutorial" : "no tutorial") + ", bought " + std::to_string(c.alreadyBought));
        auto& tutorials = TutorialManager::Instance()->tutorialLookup;
        // The lookup belongs to a shared instance, so the tutorial entered by one case would
        // otherwise still exist in the next.
        tutorials.clear();
        if (c.tutorialExists)
            tutorials[TutorialCheckpoint::Dynamic_Paint] =
                testing_support::UnpassableTutorial(TutorialCheckpoint::Dynamic_Paint);
        // Both records are replaced in each case, so earlier purchases do not add up. The normal
        // chest starts from 0 each time, which is why its expected count is 1 in the first case
        // and again in the third.
        for (const char* id : {"goldChestAd", "tutorialChestAd"}) {
            auto record = std::make_shared<ShopPackageData>();
            record->id = id;
            record->purchasedCount = std::string(id) == "tutorialChestAd" ? c.alreadyBought : 0;
            ShopManager::shopPackageDataDict()[id] = record;
        }
        TakeTheAdvertChest();
        EXPECT_EQ(Bought(c.taken), std::string(c.taken) == "tutorialChestAd" ? c.alreadyBought + 1 : 1);
        const char* other = std::string(c.taken) == "tutorialChestAd" ? "goldChestAd" : "tutorialChestAd";
        // The chest that was not taken must keep its starting count: in the third case the
        // tutorial chest stays at 1 while the normal one goes from 0 to 1.
        EXPECT_EQ(Bought(other), std::string(other) == "tutorialChestAd" ? c.alreadyBought : 0);
        // Back to the HUD for the next case: the reveal is closed.
        if (popup->CurrentPage() == PopupView::GACHA_PANEL) {
            gacha->OnTapGacha.OnNext({});
            Frames(5 * 60);
            gacha->onClickCloseButton.Raise();
            Frames(2);
        }
        // A page left open would put the next case's offer on top of it, so the loop stops here if
        // the history is not empty.
        ASSERT_TRUE(popup->history().empty());
    }
}

TEST_F(AdvertChests, TheVideoChestsButtonShowsTheAdvertsReadinessAndFollowsItWhileTheOfferStands) {
    SetGems(5);
    popup->ShowGachaPackagePopup();
    Frames(2);
    EXPECT_EQ(control->placementID, "freeGacha");
    EXPECT_EQ(control->buttonTypeSwitch->CurrentIndex(), AdButtonControl::kAdNotReady);
    EXPECT_TRUE(log.Contains("[AdManager] PreloadAd freeGacha")) << "a button without its advert asks for one";

    // The event alone has to change the look: no frames run before the check.
    network.Loaded("freeGacha");
    EXPECT_EQ(control->buttonTypeSwitch->CurrentIndex(), AdButtonControl::kAdReady);

    // Coupons arrived meanwhile: the page sets the button up again on the advert's next event.
    CurrencyManager::Instance()->GetCurrency("ADCOUPON")->SetValue(engine::BigInteger(3));
    // With three coupons held, the page's renewed set-up picks the coupon look, whatever the state
    // of the advert.
    network.Opened("freeGacha");
    EXPECT_EQ(control->buttonTypeSwitch->CurrentIndex(), AdButtonControl::kAdCoupon);

    // Once the offer is closed its page no longer sets the button up (which would ask for a load).
    CurrencyManager::Instance()->GetCurrency("ADCOUPON")->SetValue(engine::BigInteger(0));
    offer->onClickCloseButton.Raise();
    Frames(2);
    network.Loaded("freeGacha");
    // Counted after the Loaded event and just before Opened, so a later rise could come only from
    // the page setting the button up again.
    const size_t loads = log.Count("[AdManager] PreloadAd freeGacha");
    network.Opened("freeGacha");
    EXPECT_EQ(control->buttonTypeSwitch->CurrentIndex(), AdButtonControl::kAdNotReady) << "the button's own look follows";
    EXPECT_EQ(log.Count("[AdManager] PreloadAd freeGacha"), loads);
}

}  // namespace
