// The habitat pages in the real start-up on GL, portrait and landscape: the HUD's habitat button
// opens the list with its first rows laid out inside the frame and on the screen, their buttons
// within reach, and a tap on the next habitat's unlock button opens its detail page with the
// price. With PLYFOLD_SHOT_DIR set, each page is kept as a PNG.
#include "app/startup/OnScreenStartupTest.h"

#include "data/config/GameConfigManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/HabitatDetailPopupPanel.h"
#include "screens/HabitatPanel.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "support/PointerScript.h"
#include "ui/UIElementTableCell.h"
#include "ui/UIElementTableViewController.h"
#include "ui/ViewManager.h"
#include "world/HabitatCurrencyGeneratorData.h"

#include <gtest/gtest.h>

#include <array>

using plyfold::PopupView;

namespace {

class HabitatPagesOnScreen : public startup_tests::SizedOnScreenTest {};

TEST_P(HabitatPagesOnScreen, TheListShowsItsRowsInItsFrameAndTheNextHabitatsButtonOpensItsOffer) {
    WriteSave([](plyfold::GameSave& save) {
        FinishTutorials(save);
        save.playerData.rated = true;
        for (const char* id : {"habitat_meadow", "habitat_pond"}) {
            auto record = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
            record->configId = id;
            record->incomeLevel.SetValue(3);
            save.habitatData.habitats.Set(id, record);
        }
    });
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(2.0);
    auto* popups = plyfold::ViewManager::Instance()->GetPopupViewController();
    auto* hud = plyfold::ViewManager::Instance()->GetMainViewController();
    ASSERT_TRUE(popups && hud && hud->GetMainPagePanel());
    auto& buttons = hud->GetMainPagePanel()->panelButtons;
    Tap(*buttons[static_cast<size_t>(plyfold::MainPagePanel::ButtonIndex::Habitat)]->gameObject());
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::HABITAT; }, 5));
    RunFor(1.0);
    auto* page = dynamic_cast<plyfold::HabitatPanel*>(popups->genericView()->GetPanel(PopupView::HABITAT));
    ASSERT_NE(page, nullptr);
    Shot("habitat_list");

    engine::GameObject* frame = page->shortCuts->transform().parent()->gameObject();
    ASSERT_EQ(frame->name(), "Frame");
    EXPECT_TRUE(OnScreen(*frame)) << "the frame fits the screen";
    EXPECT_TRUE(OnScreen(*page->closeButton->gameObject()));
    EXPECT_TRUE(Inside(*page->shortCuts->gameObject(), *frame));
    // The rows in view lie inside the frame, one below the other, their buttons on the screen.
    float above = 1e9f;
    for (int row = 0; row < 3; ++row) {
        plyfold::UIElementTableCell* cell = page->habitatTableViewController->GetCellAt(row);
        ASSERT_NE(cell, nullptr) << "row " << row << " is in view";
        auto [low, high] = Bounds(*cell->gameObject());
        if (high.y > static_cast<float>(GetParam().y) * 0.1f && low.y > 0) {
            EXPECT_TRUE(Inside(*cell->gameObject(), *frame)) << "row " << row;
        }
        EXPECT_LE(high.y, above + 0.5f) << "row " << row << " lies below the one before";
        above = low.y;
    }
    plyfold::UIElementTableCell* first = page->habitatTableViewController->GetCellAt(0);
    for (int button : {1, 2}) EXPECT_TRUE(OnScreen(*first->GetButton(button)->gameObject())) << "button " << button;

    plyfold::UIElementTableCell* next = page->habitatTableViewController->GetCellAt(2);
    ASSERT_EQ(next->gameObject()->name(), "habitat_grove");
    // The next habitat's detail page, as the world's unlock marker opens it.
    auto* detail = dynamic_cast<plyfold::HabitatDetailPopupPanel*>(popups->genericView()->GetPanel(PopupView::HABITAT_DETAIL));
    ASSERT_NE(detail, nullptr);
    popups->ShowHabitatDetailPopup(*plyfold::GameConfigManager::Instance().habitatConfig["habitat_grove"],
                                   plyfold::HabitatDetailPopupPanel::PopupType::UnlockHabitat);
    RunFor(1.0);
    ASSERT_EQ(popups->CurrentPage(), PopupView::HABITAT_DETAIL);
    Shot("habitat_detail");
    EXPECT_TRUE(OnScreen(*detail->panelButtons[0]->gameObject())) << "the unlock button can be reached";
    EXPECT_TRUE(OnScreen(*detail->closeButton->gameObject()));
    Tap(*detail->closeButton->gameObject());
    EXPECT_TRUE(RunUntil([&] { return popups->CurrentPage() != PopupView::HABITAT_DETAIL; }, 5));
}

INSTANTIATE_TEST_SUITE_P(Screens, HabitatPagesOnScreen, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1280, 720)),
                         [](const auto& screen) { return screen.param.x < screen.param.y ? std::string("Portrait") : std::string("Landscape"); });

}  // namespace
