// The gacha pages in the real start-up on GL, portrait and landscape: a gold chest bought as the
// shop buys it is opened, revealed and skipped on the reveal page over the stage, and the chest's
// odds page opens with its rewards on the screen and closes, as does an exploration area's. With PLYFOLD_SHOT_DIR set, each
// look is kept as a PNG.
#include "app/startup/OnScreenStartupTest.h"

#include "data/config/GameConfigManager.h"
#include "economy/CurrencyManager.h"
#include "economy/config/ShopPackageConfig.h"
#include "engine/ui/Button.h"
#include "screens/GachaInfoPanel.h"
#include "screens/GachaPanel.h"
#include "screens/GachaVisualController.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "support/PointerScript.h"
#include "ui/ViewManager.h"
#include "world/config/ExplorationAreaConfig.h"

#include <gtest/gtest.h>

using plyfold::GachaPanel;
using plyfold::PopupView;

namespace {

// Drives the real start-up through the popup pages with simulated taps, once per screen size.
// StartPlaying brings the game to a playable state and leaves the popup controller and the gold
// chest's package in the fixture, so a test calls it before anything else. From there one test
// buys the chest and follows the reveal page from phase to phase until the stage is gone. The
// other fills the odds page twice, first from the chest and then from an area, and closes it each
// time.
class GachaPagesOnScreen : public startup_tests::SizedOnScreenTest {
protected:
    // Returns void because ASSERT_TRUE leaves the function it stands in with a plain return.
    void StartPlaying() {
        // The save is written before StartGame so that the start-up begins with the tutorials
        // already finished.
        WriteSave([](plyfold::GameSave& save) {
            FinishTutorials(save);
            save.playerData.rated = true;
        });
        StartGame();
        ASSERT_TRUE(RunUntil(Playable));
        RunFor(2.0);
        popups = plyfold::ViewManager::Instance()->GetPopupViewController();
        ASSERT_TRUE(popups);
        // A set balance keeps the purchase independent of what a new save starts with.
        plyfold::CurrencyManager::Instance()->GetCurrency("GEM")->SetValue(engine::BigInteger(500));
        gold = plyfold::GameConfigManager::Instance().shopPackageConfig["goldChest"];
        ASSERT_TRUE(gold);
    }

    plyfold::PopupViewController* popups = nullptr;
    const plyfold::ShopPackageConfig* gold = nullptr;
};

TEST_P(GachaPagesOnScreen, ABoughtChestIsOpenedRevealedAndSkippedOverTheStage) {
    StartPlaying();
    auto* page = dynamic_cast<GachaPanel*>(popups->genericView()->GetPanel(PopupView::GACHA_PANEL));
    ASSERT_NE(page, nullptr);
    // The first package is the one bought and the second the replacement the finished page can
    // offer. Here both are the gold chest.
    popups->PurchaseGachaPackage(*gold, *gold, true);
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::GACHA_PANEL && page->IsShowing(); }, 5));
    RunFor(1.0);
    EXPECT_EQ(page->phase(), GachaPanel::TapToOpen);
    ASSERT_FALSE(page->items().empty());
    EXPECT_TRUE(plyfold::GachaVisualController::Instance()->sceneObject->activeSelf()) << "the stage is up";
    Shot("gacha_tap");

    Tap(*page->panelButtons[static_cast<size_t>(GachaPanel::ButtonIndex::Gacha)]->gameObject());
    EXPECT_EQ(page->phase(), GachaPanel::SkipOffered);
    // Past the machine's draw, the first reward turns.
    ASSERT_TRUE(RunUntil([&] { return page->rewardStates()[0] != GachaPanel::Hidden; }, 10));
    RunFor(0.5);
    Shot("gacha_reveal");
    engine::GameObject& skip = *page->panelButtons[static_cast<size_t>(GachaPanel::ButtonIndex::Skip)]->gameObject();
    EXPECT_TRUE(OnScreen(skip));
    Tap(skip);
    RunFor(0.5);
    EXPECT_EQ(page->phase(), GachaPanel::Finished);
    // Comparing whole vectors checks the length too: there must be one state per item, and rewards
    // that had not turned when the skip came must be Revealed as well.
    EXPECT_EQ(page->rewardStates(), std::vector<int>(page->items().size(), GachaPanel::Revealed));
    Shot("gacha_finished");

    engine::GameObject& again = *page->panelButtons[static_cast<size_t>(GachaPanel::ButtonIndex::Purchase)]->gameObject();
    EXPECT_TRUE(again.activeInHierarchy() && OnScreen(again)) << "the next chest is offered";
    ASSERT_TRUE(OnScreen(*page->closeButton->gameObject()));
    Tap(*page->closeButton->gameObject());
    // Closing takes some frames, so the page change is waited for, and only then is the stage
    // checked.
    EXPECT_TRUE(RunUntil([&] { return popups->CurrentPage() != PopupView::GACHA_PANEL; }, 5));
    EXPECT_FALSE(plyfold::GachaVisualController::Instance()->sceneObject->activeSelf()) << "the stage is cleaned up";
}

TEST_P(GachaPagesOnScreen, TheOddsOfTheChestAndOfAnAreaShowOnTheScreenAndClose) {
    StartPlaying();
    auto* odds = dynamic_cast<plyfold::GachaInfoPanel*>(popups->genericView()->GetPanel(PopupView::GACHA_INFO_PANEL));
    ASSERT_NE(odds, nullptr) << "page 20 is the odds page";
    // Setup comes before GoTo so that the page already has its rewards when it opens.
    odds->Setup(*gold);
    popups->GoTo(PopupView::GACHA_INFO_PANEL, false);
    // Waiting for the tween as well as the page lets the layout come to rest before positions are
    // measured and the close button is tapped.
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::GACHA_INFO_PANEL && odds->IsTweenComplete(); }, 5));
    RunFor(0.5);
    Shot("gacha_odds");

    // Three common draws of three outcomes each; the chest's bonus draw is not shown for a package.
    EXPECT_EQ(odds->possibleRows().size(), 9u);
    EXPECT_TRUE(odds->possibleRewardContainer->gameObject()->activeInHierarchy());
    EXPECT_FALSE(odds->bonusRewardContainer->gameObject()->activeInHierarchy());
    int shown = 0;
    // A cell counts only when it is active and within the screen. Rows of the nine that lie
    // outside the visible part are left out, so the check below asks for five and not nine.
    odds->possibleRewardContainer->ForeachCell([&](int, plyfold::UIElementCell* cell) {
        if (cell->gameObject()->activeInHierarchy() && OnScreen(*cell->gameObject())) ++shown;
    });
    EXPECT_GE(shown, 5) << "the first row of chances is on the screen";
    ASSERT_TRUE(OnScreen(*odds->closeButton->gameObject()));
    Tap(*odds->closeButton->gameObject());
    EXPECT_TRUE(RunUntil([&] { return popups->CurrentPage() != PopupView::GACHA_INFO_PANEL; }, 5));

    // An exploration area's loot, as its detail page opens it: all three sections.
    const plyfold::ExplorationAreaConfig* area = plyfold::GameConfigManager::Instance().explorationConfig["area_meadow_trail"];
    ASSERT_TRUE(area);
    // The same page object is filled again. The bonus section was hidden for the chest, so this
    // Setup has to turn it back on.
    odds->Setup(*area);
    popups->GoTo(PopupView::GACHA_INFO_PANEL, false);
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::GACHA_INFO_PANEL && odds->IsTweenComplete(); }, 5));
    RunFor(0.5);
    Shot("gacha_odds_area");
    EXPECT_TRUE(odds->fixedRewardContainer->gameObject()->activeInHierarchy());
    EXPECT_TRUE(odds->bonusRewardContainer->gameObject()->activeInHierarchy());
    ASSERT_TRUE(OnScreen(*odds->closeButton->gameObject()));
    Tap(*odds->closeButton->gameObject());
    EXPECT_TRUE(RunUntil([&] { return popups->CurrentPage() != PopupView::GACHA_INFO_PANEL; }, 5));
}

// Each test runs once per size. The name comes from comparing the sides: 540 < 960 gives Portrait,
// 1280 > 720 gives Landscape.
INSTANTIATE_TEST_SUITE_P(Screens, GachaPagesOnScreen, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1280, 720)),
                         [](const auto& screen) { return screen.param.x < screen.param.y ? std::string("Portrait") : std::string("Landscape"); });

}  // namespace
