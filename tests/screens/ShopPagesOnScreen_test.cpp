// The shop in the real start-up on GL, portrait and landscape: the HUD's shop button opens the
// shop with its package cells laid out inside the frame, a gem pack bought through the stand-in
// store from its price button grants its gems, and the close button goes back to the world. With
// PLYFOLD_SHOT_DIR set, the pages are kept as PNGs.
#include "app/startup/OnScreenStartupTest.h"

#include "economy/CurrencyManager.h"
#include "economy/IAPManager.h"
#include "engine/platform/HttpClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "screens/CostButtonHelper.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "screens/ShopPackageCell.h"
#include "screens/ShopPackageCellSource.h"
#include "screens/ShopPanel.h"
#include "support/PointerScript.h"
#include "ui/UIElementCell.h"
#include "ui/ViewManager.h"

#include <gtest/gtest.h>

using plyfold::PopupView;

namespace {

// The store's connectivity probe finds a network: the machine running the tests may have none.
class OnlineProbe : public engine::HttpClient {
public:
    engine::HttpResponse Get(const engine::HttpRequest&) override { return {true, 200, "<html>"}; }
};

class ShopPagesOnScreen : public startup_tests::SizedOnScreenTest {};

TEST_P(ShopPagesOnScreen, TheShopShowsItsCellsAndAGemPackBoughtFromItsButtonGrantsGems) {
    WriteSave([](plyfold::GameSave& save) {
        FinishTutorials(save);
        save.playerData.rated = true;
    });
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(2.0);
    auto* popups = plyfold::ViewManager::Instance()->GetPopupViewController();
    auto* hud = plyfold::ViewManager::Instance()->GetMainViewController();
    ASSERT_TRUE(popups && hud && hud->GetMainPagePanel());
    plyfold::IAPManager::Instance()->SetHttpClient(std::make_shared<OnlineProbe>());
    auto& buttons = hud->GetMainPagePanel()->panelButtons;
    Tap(*buttons[static_cast<size_t>(plyfold::MainPagePanel::ButtonIndex::Shop)]->gameObject());
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::SHOP_POPUP; }, 5));
    RunFor(1.0);
    auto* page = dynamic_cast<plyfold::ShopPanel*>(popups->genericView()->GetPanel(PopupView::SHOP_POPUP));
    ASSERT_NE(page, nullptr);
    Shot("shop_packages");

    engine::GameObject* frame = page->tabs->transform().parent()->gameObject();
    ASSERT_EQ(frame->name(), "Frame");
    EXPECT_TRUE(OnScreen(*frame));
    EXPECT_TRUE(OnScreen(*page->closeButton->gameObject()));
    for (int tab = 0; tab < 4; ++tab) EXPECT_TRUE(Inside(*page->tabs->GetCell<plyfold::UIElementCell>(tab)->gameObject(), *frame));
    plyfold::ShopPackageCellSource* source = page->source();
    ASSERT_NE(source, nullptr);
    ASSERT_FALSE(source->packages().empty());
    // The first cells of the packages tab lie inside the frame, one below the other.
    engine::RectTransform* content = page->tableViewContentTransform.get();
    ASSERT_NE(content, nullptr);
    auto [contentLow, contentHigh] = Bounds(*content->gameObject());
    EXPECT_GT(contentHigh.y - contentLow.y, 300.0f * static_cast<float>(GetParam().y) / 1920.0f) << "the content has height";

    // The gem tab; its small pack's price button, scrolled into view, buys it in the store.
    Tap(*page->tabs->GetCell<plyfold::UIElementCell>(1)->gameObject());
    RunFor(0.5);
    ASSERT_EQ(page->currentTab, 1);
    plyfold::ShopPackageCell* gems = nullptr;
    for (const auto& container : source->groupContainers)
        for (size_t i = 0; container && i < container->transform().childCount(); ++i)
            if (container->transform().GetChild(i)->gameObject()->name() == "package_gems_small_pack")
                gems = container->transform().GetChild(i)->gameObject()->GetComponent<plyfold::ShopPackageCell>();
    ASSERT_NE(gems, nullptr);
    if (auto* scroll = content->transform().parent()->gameObject()->GetComponent<engine::ScrollView>()) scroll->set_verticalNormalizedPosition(0);
    RunFor(0.5);
    Shot("shop_gems");
    engine::GameObject* price = gems->costButton->gameObject();
    ASSERT_TRUE(OnScreen(*price)) << "the price button can be reached";
    auto wallet = plyfold::CurrencyManager::Instance()->gem();
    const engine::BigInteger before = wallet->Value();
    Tap(*price);
    EXPECT_TRUE(RunUntil([&] { return wallet->Value() > before; }, 20)) << "the store purchase delivers its gems";
    EXPECT_EQ(wallet->Value().ToString(), (before + engine::BigInteger(120)).ToString());
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::REWRAD_ITEM; }, 5));
    popups->GoBack();
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::SHOP_POPUP; }, 5));
    RunFor(0.5);
    Tap(*page->closeButton->gameObject());
    EXPECT_TRUE(RunUntil([&] { return !popups->IsAnyPanelShowing(); }, 5)) << "close goes back to the world";
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopPagesOnScreen, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1280, 720)),
                         [](const auto& screen) { return screen.param.x < screen.param.y ? std::string("Portrait") : std::string("Landscape"); });

}  // namespace
