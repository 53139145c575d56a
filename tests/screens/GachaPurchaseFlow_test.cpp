// The gacha purchase and reveal on the manual clock: a whole pull to its close, a skip in the
// reveal, repeat pulls and their offer, and every way out that must give the world its camera.
#include "economy/CommerceTestSupport.h"

#include "camera/CameraControl.h"
#include "economy/ShopManager.h"
#include "engine/render/Camera.h"
#include "screens/GachaPanel.h"
#include "screens/GachaPurchaseFlow.h"
#include "screens/GachaVisualController.h"

#include <gtest/gtest.h>

#include <string>

using namespace plyfold;

namespace {

constexpr const char* kRewards = R"({"data":[
  {"name":"coin_100","id":"coin_100","type":"Currency","metadataString":"COIN","quantity":"100"},
  {"name":"gem_1","id":"gem_1","type":"Currency","metadataString":"GEM","quantity":"1"}]})";

constexpr const char* kPackages = R"({"data":[
  {"name":"goldChest","id":"goldChest","costType":"Currency","costMetadataId":"GEM","cost":"10","available":true,
   "showInShop":true,"purchaseLimit":-1,"content":{"coin_100":1,"gem_1":1}},
  {"name":"twice_chest","id":"twice_chest","costType":"Currency","costMetadataId":"GEM","cost":"10","available":true,
   "showInShop":true,"purchaseLimit":2,"content":{"coin_100":1}},
  {"name":"empty_chest","id":"empty_chest","costType":"Free","available":true,"showInShop":true,"purchaseLimit":-1}]})";

class GachaFlowTest : public commerce_test::CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        content.WriteTable("VirtualItemConfig", kRewards);
        content.WriteTable("ShopPackageConfig", kPackages);
        worldCam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        engine::GameObject::Create("CameraRig")->AddComponent<CameraControl>()->camera = worldCam;
        stageRoot = engine::GameObject::Create("Stage");
        stageRoot->SetActive(false);
        auto* stage = engine::GameObject::Create("GachaStage")->AddComponent<GachaVisualController>();
        stage->sceneObject = stageRoot;
        panel = engine::GameObject::Create("GachaPanel")->AddComponent<GachaPanel>();
        Frame();
        SetBalance("GEM", 100);
    }

    static const ShopPackageConfig& Package(const std::string& id) {
        return *GameConfigManager::Instance().shopPackageConfig[id];
    }

    void Pull(const std::string& main, const std::string& replacement = "goldChest") {
        GachaPurchaseFlow::PurchaseGachaPackage(Package(main), Package(replacement), true, panel, nullptr).Forget();
        Frames(3);
    }
    // Opens the chest and lets the draw and the reveal run out.
    void OpenAndWatch() {
        panel->OnTapGacha.OnNext({});
        Frames(5 * 60);
    }
    bool StageUp() const { return stageRoot->activeSelf() || !worldCam->enabled(); }

    engine::Camera* worldCam = nullptr;
    engine::GameObject* stageRoot = nullptr;
    GachaPanel* panel = nullptr;
};

TEST_F(GachaFlowTest, APullIsRevealedOnTheStageAndTheCloseCleansUp) {
    Pull("goldChest");
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(91));  // 10 paid, 1 drawn
    EXPECT_TRUE(stageRoot->activeSelf());
    EXPECT_FALSE(worldCam->enabled());
    EXPECT_EQ(panel->phase(), GachaPanel::TapToOpen);
    EXPECT_EQ(panel->items().size(), 2u);
    panel->OnTapGacha.OnNext({});
    Frames(2);
    EXPECT_EQ(panel->phase(), GachaPanel::SkipOffered);
    Frames(60);  // the first reward shows after 1 s of the reveal
    EXPECT_EQ(panel->rewardStates()[0], GachaPanel::Revealed);
    Frames(3 * 60);
    EXPECT_EQ(panel->phase(), GachaPanel::Finished);
    EXPECT_EQ(panel->packageId(), "goldChest");  // still affordable: offered again
    panel->onClickCloseButton.Raise();
    Frames(2);
    EXPECT_FALSE(StageUp());
}

TEST_F(GachaFlowTest, ASkipInTheRevealShowsEveryRewardAtOnce) {
    Pull("goldChest");
    panel->OnTapGacha.OnNext({});
    Frames(3);  // the draw has ended; the reveal runs
    panel->OnTapSkip.OnNext({});
    Frames(1);
    EXPECT_EQ(panel->phase(), GachaPanel::Finished);
    EXPECT_EQ(panel->rewardStates(), (std::vector<int>{GachaPanel::Revealed, GachaPanel::Revealed}));
}

TEST_F(GachaFlowTest, APullThatGivesNothingNeverShowsTheStage) {
    Pull("empty_chest");
    EXPECT_FALSE(StageUp());
    EXPECT_TRUE(panel->items().empty());
}

TEST_F(GachaFlowTest, ARepeatIsOfferedOnlyWithinThePurchaseLimit) {
    Pull("twice_chest");
    OpenAndWatch();
    EXPECT_TRUE(GachaPurchaseFlow::CanOfferAgain(Package("twice_chest")));
    panel->OnTapPurchase.OnNext({});
    Frames(3);
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(80));
    OpenAndWatch();
    ASSERT_EQ(panel->phase(), GachaPanel::Finished);
    // Spent: the page does not offer a third pull, so a tap on its buy-again button does nothing.
    EXPECT_FALSE(GachaPurchaseFlow::CanOfferAgain(Package("twice_chest")));
    panel->OnTapPurchase.OnNext({});
    Frames(3);
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(80));
    EXPECT_TRUE(StageUp());
    panel->onClickCloseButton.Raise();
    Frames(2);
    EXPECT_FALSE(StageUp());
}

TEST_F(GachaFlowTest, ARepeatRefusedByTheLimitStillCleansUp) {
    Pull("twice_chest");
    OpenAndWatch();
    // The limit is spent elsewhere while the finished page offers the repeat.
    engine::Task<ShopManager::PurchaseResultData> elsewhere = ShopManager::Instance()->PurchaseShopPackage("twice_chest");
    Frames(3);
    ASSERT_TRUE(elsewhere.IsCompleted());
    panel->OnTapPurchase.OnNext({});
    Frames(3);
    EXPECT_FALSE(StageUp());
}

TEST_F(GachaFlowTest, ARepeatThatGivesNothingStillCleansUp) {
    SetBalance("GEM", 15);  // one pull, then the free replacement is offered
    Pull("twice_chest", "empty_chest");
    OpenAndWatch();
    EXPECT_EQ(panel->packageId(), "empty_chest");
    EXPECT_EQ(panel->purchaseCaption(), "free");
    panel->OnTapPurchase.OnNext({});
    Frames(3);
    EXPECT_FALSE(StageUp());
}

TEST_F(GachaFlowTest, AFailedPurchaseLeavesTheWorldCameraOn) {
    SetBalance("GEM", 5);
    Pull("goldChest");
    EXPECT_FALSE(StageUp());
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(5));
}

}  // namespace
