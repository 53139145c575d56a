// The quest and research page in the real start-up on GL, portrait and landscape, played by taps
// where things stand: the HUD's quest button opens page 6 inside the screen, a met quest claimed
// pays, the research tab buys a level and then the completed tier, and the close box goes back to
// the world. With PLYFOLD_SHOT_DIR set, each tab is kept as a PNG.
#include "app/startup/OnScreenStartupTest.h"

#include "economy/CurrencyManager.h"
#include "economy/ResearchManager.h"
#include "engine/ui/Button.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "screens/QuestPopupPanel.h"
#include "support/PointerScript.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"
#include "ui/UIElementTableCell.h"
#include "ui/UIElementTableViewController.h"
#include "ui/ViewManager.h"

#include <gtest/gtest.h>

using plyfold::PopupView;
using plyfold::QuestPopupPanel;

namespace {

class QuestPagesOnScreen : public startup_tests::SizedOnScreenTest {
protected:
    void Tap(const engine::GameObject& object) {
        EXPECT_TRUE(OnScreen(object)) << object.name() << " can be reached";
        SizedOnScreenTest::Tap(object);
        RunFor(0.4);  // past the page's click gate
    }
    static engine::BigInteger Balance(const std::string& key) { return plyfold::CurrencyManager::Instance()->GetCurrency(key)->Value(); }
};

TEST_P(QuestPagesOnScreen, TheQuestButtonOpensThePageWhereAQuestIsClaimedAndResearchAndATierAreBought) {
    WriteSave([](plyfold::GameSave& save) {
        FinishTutorials(save);
        save.playerData.rated = true;
        // The coin quest is active and met; one level short of completing research tier 0.
        auto quest = std::make_shared<plyfold::QuestData>();
        quest->questIdx.SetValue(1);
        save.questData.questData.Set("default", quest);
        for (auto [key, amount] : {std::pair{"COIN", 5000}, {"GEM", 150}, {"RESEARCHPOINT", 20}}) {
            auto balance = std::make_shared<plyfold::GameSave::CurrencyBalance>();
            balance->SetValue(engine::BigInteger(amount));
            save.currency.Set(key, balance);
        }
        save.researchData.researchLevel.Set("research_offline_time", 3);
        save.researchData.researchLevel.Set("research_double_heart", 1);
    });
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(2.0);
    auto* popups = plyfold::ViewManager::Instance()->GetPopupViewController();
    auto* hud = plyfold::ViewManager::Instance()->GetMainViewController();
    ASSERT_TRUE(popups && hud && hud->GetMainPagePanel());
    auto& buttons = hud->GetMainPagePanel()->panelButtons;
    Tap(*buttons[static_cast<size_t>(plyfold::MainPagePanel::ButtonIndex::Quest)]->gameObject());
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::QUEST_PAGE; }, 5));
    RunFor(1.0);
    auto* page = dynamic_cast<QuestPopupPanel*>(popups->genericView()->GetPanel(PopupView::QUEST_PAGE));
    ASSERT_NE(page, nullptr);
    Shot("quest_tab");

    engine::GameObject* frame = page->panelTabs->transform().parent()->gameObject();
    ASSERT_EQ(frame->name(), "Frame");
    EXPECT_TRUE(OnScreen(*frame)) << "the frame fits the screen";
    EXPECT_TRUE(OnScreen(*page->closeButton->gameObject()));
    Tap(*page->panelButtons[0]->gameObject());
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(160)) << "the claimed quest pays its gems";
    // The gems fly to the HUD first; the screen takes no taps meanwhile.
    RunFor(2.0);

    plyfold::UIElementCell* researchTab = page->panelTabs->GetCell<plyfold::UIElementCell>(1);
    ASSERT_NE(researchTab, nullptr);
    Tap(*researchTab->gameObject());
    ASSERT_TRUE(page->showingResearchTab);
    RunFor(0.5);
    Shot("research_tab");
    plyfold::UIElementTableCell* heart = page->researchTableViewController->GetCellAt(1);
    ASSERT_NE(heart, nullptr);
    ASSERT_EQ(heart->gameObject()->name(), "research_double_heart");
    EXPECT_TRUE(Inside(*heart->gameObject(), *frame));
    plyfold::UIElementTableCell* first = page->researchTableViewController->GetCellAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(Bounds(*first->gameObject()).first.y, Bounds(*heart->gameObject()).first.y - 0.5f) << "the rows stand in list order";
    Tap(*heart->GetButton(0)->gameObject());
    auto* research = plyfold::ResearchManager::Instance();
    EXPECT_EQ(research->GetResearchLevel("research_double_heart"), 2) << "a level bought";
    EXPECT_EQ(Balance("RESEARCHPOINT"), engine::BigInteger(12));

    Tap(*page->panelButtons[1]->gameObject());
    EXPECT_EQ(plyfold::ResearchManager::currentTier().Value(), 1) << "the completed tier upgraded";
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(60));
    RunFor(0.5);
    Shot("research_tier1");

    Tap(*page->closeButton->gameObject());
    EXPECT_TRUE(RunUntil([&] { return !page->IsShowing() && !popups->CanGoBack(); }, 5)) << "close goes back to the world";
}

INSTANTIATE_TEST_SUITE_P(Screens, QuestPagesOnScreen, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1280, 720)),
                         [](const auto& screen) { return screen.param.x < screen.param.y ? std::string("Portrait") : std::string("Landscape"); });

}  // namespace
