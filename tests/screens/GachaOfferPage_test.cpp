// The gacha offer page of the popup layer over the shop's tables, headless: the chest it offers,
// its price, a refusal that leaves it open, and a purchase that hands over to the reveal.
#include "ScreensFixture.h"

#include "camera/CameraControl.h"
#include "economy/ShopManager.h"
#include "engine/render/Camera.h"
#include "screens/GachaPanel.h"
#include "screens/GachaVisualController.h"

#include <gtest/gtest.h>

#include <string>

using namespace plyfold;

namespace {

constexpr const char* kRewards = R"({"data":[
  {"name":"coin_100","id":"coin_100","type":"Currency","metadataString":"COIN","quantity":"100"}]})";

constexpr const char* kPackages = R"({"data":[
  {"name":"goldChest","id":"goldChest","costType":"Currency","costMetadataId":"GEM","cost":"10","available":true,
   "showInShop":true,"purchaseLimit":-1,"content":{"coin_100":1}}]})";

class GachaOfferPage : public screens_testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        content.WriteTable("VirtualItemConfig", kRewards);
        content.WriteTable("ShopPackageConfig", kPackages);
        worldCam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        engine::GameObject::Create("CameraRig")->AddComponent<CameraControl>()->camera = worldCam;
        auto* stageRoot = engine::GameObject::Create("Stage");
        stageRoot->SetActive(false);
        engine::GameObject::Create("GachaStage")->AddComponent<GachaVisualController>()->sceneObject = stageRoot;

        engine::GameObject* layer = popup->genericView()->gameObject();
        offer = MakePanel("ItemPopupPanel", layer);
        for (int i = 0; i < 7; ++i) offer->panelTexts.emplace_back(AddText(offer->gameObject(), "Text" + std::to_string(i)));
        gacha = MakePanel<GachaPanel>("GachaPanel", layer);
        auto& pages = popup->genericView()->ViewPanels;
        pages[PopupView::ITEM_POPUP] = offer;
        pages[PopupView::GACHA_PANEL] = gacha;
        Frames(2);
    }

    static void SetGems(long amount) { CurrencyManager::Instance()->GetCurrency("GEM")->SetValue(engine::BigInteger(amount)); }

    ViewPanel* offer = nullptr;
    GachaPanel* gacha = nullptr;
    engine::Camera* worldCam = nullptr;
};

TEST_F(GachaOfferPage, WithoutTicketsTheGemChestIsOfferedAtItsPrice) {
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
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(5));
}

TEST_F(GachaOfferPage, BuyingClosesTheOfferAndRevealsThePullUntilTheGachaPageCloses) {
    SetGems(100);
    popup->ShowGachaPackagePopup();
    Frames(2);
    popup->ClickButton(PopupView::ITEM_POPUP, 0);
    Frames(3);
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(90));
    EXPECT_EQ(popup->history(), (std::vector<int>{PopupView::GACHA_PANEL})) << "the offer made way for the reveal";
    EXPECT_FALSE(worldCam->enabled()) << "the stage is up";
    EXPECT_EQ(gacha->items().size(), 1u);

    // A second click on the closed offer's button buys nothing: its group ended with the purchase.
    popup->ClickButton(PopupView::ITEM_POPUP, 0);
    Frames(3);
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(90));

    gacha->OnTapGacha.OnNext({});
    Frames(5 * 60);
    ASSERT_EQ(gacha->phase(), GachaPanel::Finished);
    gacha->onClickCloseButton.Raise();
    Frames(2);
    EXPECT_TRUE(popup->history().empty());
    EXPECT_TRUE(worldCam->enabled());
}

}  // namespace
