// The exploration pages through the real start-up on GL, portrait and landscape: the HUD's
// exploration button opens the areas, a tap on the first row opens its page, the player picks the
// animals with taps in the picker, starts, and once the clock has run the countdown out claims and
// sees the rewards, then closes the page. The frames and the buttons used lie on the screen. With
// PLYFOLD_SHOT_DIR set, each step is kept as a PNG.
#include "app/startup/OnScreenStartupTest.h"

#include "ExplorationPagesFixture.h"

#include "engine/ui/Button.h"
#include "world/PlyfoldExplorationManager.h"

#include <gtest/gtest.h>

using plyfold::ExplorationDetailPanel;
using plyfold::PopupView;
using Button = plyfold::ExplorationDetailPanel::ButtonIndex;

namespace {

class ExplorationPagesOnScreen : public startup_tests::SizedOnScreenTest {
protected:
    void SetUp() override {
        OnScreenStartupTest::SetUp();
        exploration_testing::FollowFramesWithBootClock();
    }
    void TearDown() override {
        exploration_testing::StopFollowing();
        OnScreenStartupTest::TearDown();
    }

    void Tap(const engine::GameObject& object) {
        EXPECT_TRUE(OnScreen(object)) << object.name() << " can be reached";
        SizedOnScreenTest::Tap(object);
        RunFor(0.3);
    }
    void TapButton(ExplorationDetailPanel& page, Button button) {
        Tap(*page.panelButtons[static_cast<size_t>(button)]->gameObject());
    }
};

TEST_P(ExplorationPagesOnScreen, APlayerSendsAnimalsOutClaimsTheirFindsAndClosesThePage) {
    WriteSave([](plyfold::GameSave& save) {
        FinishTutorials(save);
        save.playerData.rated = true;
        exploration_testing::FillExplorerSave(save, 0);
    });
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(2.0);
    auto* popups = plyfold::ViewManager::Instance()->GetPopupViewController();
    auto* hud = plyfold::ViewManager::Instance()->GetMainViewController();
    ASSERT_TRUE(popups && hud && hud->GetMainPagePanel());
    Tap(*hud->GetMainPagePanel()->panelButtons[static_cast<size_t>(plyfold::MainPagePanel::ButtonIndex::Exploration)]->gameObject());
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::EXPLORATION_POPUP; }, 5));
    RunFor(1.0);
    auto* list = dynamic_cast<plyfold::ExplorationPanel*>(popups->genericView()->GetPanel(PopupView::EXPLORATION_POPUP));
    ASSERT_NE(list, nullptr);
    Shot("exploration_areas");
    plyfold::UIElementTableCell* row = list->verticalTableViewController->GetCellAt(0);
    ASSERT_NE(row, nullptr);
    Tap(*row->gameObject());
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::EXPLORATION_DETAIL_POPUP; }, 5));
    RunFor(1.0);
    auto* page = dynamic_cast<ExplorationDetailPanel*>(popups->genericView()->GetPanel(PopupView::EXPLORATION_DETAIL_POPUP));
    ASSERT_NE(page, nullptr);
    Shot("exploration_choose");
    EXPECT_TRUE(OnScreen(*page->closeButton->gameObject()));

    // The shortest option, so that the clock runs it out in a few frames.
    auto* shortest = page->timeOptionContainer->GetCell<plyfold::UIElementCell>(0);
    ASSERT_NE(shortest, nullptr);
    Tap(*shortest->gameObject());
    EXPECT_EQ(page->lastSelectedOptions(), 0) << "the tap chose the option";
    TapButton(*page, Button::SelectPlyfold);
    auto& picker = *page->plyfoldSelectList;
    const int slots = page->SelectedOption()->slot;
    for (int i = 0; i < slots; ++i) {
        auto* cell = picker.paintableCellContainer->GetCell<plyfold::UIElementCell>(i);
        ASSERT_NE(cell, nullptr);
        Tap(*cell->gameObject());
    }
    Shot("exploration_picker");
    EXPECT_EQ(static_cast<int>(page->selectedAnimals().size()), slots) << "the taps chose the animals";
    TapButton(*page, Button::SelectionDone);
    TapButton(*page, Button::Main);
    const std::string area = page->targetConfig()->id;
    auto* record = plyfold::PlyfoldExplorationManager::explorationData().explorationData.find(area);
    ASSERT_TRUE(record && *record) << "started";
    RunFor(1.0);
    Shot("exploration_countdown");

    ASSERT_TRUE(RunUntil([&] { return page->exploreFinished(); }, 20000, 30.0)) << "the countdown ends";
    RunFor(0.5);
    TapButton(*page, Button::Main);
    ASSERT_TRUE(RunUntil([&] { return !page->lastExplorationReward().empty() && !page->revealing(); }, 30));
    RunFor(0.5);
    Shot("exploration_rewards");
    EXPECT_TRUE(OnScreen(*page->panelButtons[static_cast<size_t>(Button::DoubleRewards)]->gameObject()));
    TapButton(*page, Button::RewardConfirm);
    ASSERT_EQ(popups->CurrentPage(), PopupView::EXPLORATION_DETAIL_POPUP) << "back to the area";
    Tap(*page->closeButton->gameObject());
    EXPECT_TRUE(RunUntil([&] { return popups->CurrentPage() != PopupView::EXPLORATION_DETAIL_POPUP; }, 5)) << "closed";
}

INSTANTIATE_TEST_SUITE_P(Screens, ExplorationPagesOnScreen, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1280, 720)),
                         [](const auto& screen) { return screen.param.x < screen.param.y ? std::string("Portrait") : std::string("Landscape"); });

}  // namespace
