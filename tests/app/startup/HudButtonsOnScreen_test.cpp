// Every HUD menu button of a played game in the real start-up on GL, portrait and landscape: each
// opens its page (or its mode) with real texts on it, and the back key takes the player back to the
// world. With PLYFOLD_SHOT_DIR set, each opened page is kept as a PNG.
#include "app/startup/OnScreenStartupTest.h"

#include "camera/CameraControl.h"
#include "economy/DailyRewardData.h"
#include "economy/DailyRewardManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "modes/DecorationController.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "support/PointerScript.h"
#include "ui/ViewManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using plyfold::MainPagePanel;
using plyfold::PopupView;

namespace {

using Btn = MainPagePanel::ButtonIndex;

// What a button brings up: a popup page, or one of the two modes.
struct ButtonCase {
    Btn button;
    int page;  // -1: a mode, told by `mode`
    const char* mode;
};

// Upgrade is the hold-to-upgrade cell and MailBox only logs: neither opens anything.
const ButtonCase kCases[] = {
    {Btn::Habitat, PopupView::HABITAT, nullptr},
    {Btn::PlyfoldAnimal, PopupView::CREATURE_PAGE, nullptr},
    {Btn::Quest, PopupView::QUEST_PAGE, nullptr},
    {Btn::Deco, -1, "decoration"},
    {Btn::Exploration, PopupView::EXPLORATION_POPUP, nullptr},
    {Btn::Shop, PopupView::SHOP_POPUP, nullptr},
    {Btn::Camera, -1, "photography"},
    {Btn::Achievement, PopupView::ACHIEVEMENT_PAGE, nullptr},
    {Btn::ScratchTicket, PopupView::SCRATCH_TICKET_TABLE, nullptr},
    {Btn::DailyReward, PopupView::DAILY_REWARD, nullptr},
    {Btn::Event1, PopupView::REWRAD_ITEM, nullptr},  // the questionnaire offer and its reward
    {Btn::Collections, PopupView::COLLECTIONS, nullptr},
    {Btn::Setting, PopupView::SETTING_POPUP, nullptr},
};

class HudButtonsOnScreen : public startup_tests::SizedOnScreenTest {
protected:
    void Back() {
        testing_support::PointerScript(engine(), 1.0 / 30)
            .Key(0.0, engine::Key::Escape, true)
            .Key(0.05, engine::Key::Escape, false)
            .Run(2);
    }
    // The texts a player reads on a page: active and not empty.
    static int ShownTexts(const engine::GameObject& page) {
        int shown = 0;
        for (const engine::Text* text : page.GetComponentsInChildren<engine::Text>())
            if (!text->text().empty()) ++shown;
        return shown;
    }
    static bool InMode(const char* mode) {
        if (std::string(mode) == "decoration")
            return plyfold::DecorationController::Instance()->State() != plyfold::DecorationController::DecoState::None;
        return plyfold::CameraControl::Instance()->cameraMode() == plyfold::CameraControl::CameraMode::Photography;
    }
};

TEST_P(HudButtonsOnScreen, EveryMenuButtonOpensItsPageWithItsTextsAndTheBackKeyReturnsToTheWorld) {
    WritePlayedSave(1);
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    // From here every prompt waits for the player, as with somebody at the screen.
    struct Waiting {
        Waiting() { plyfold::PopupViewController::SetPromptAnswerer([](const auto&) { return -1; }); }
        ~Waiting() { plyfold::PopupViewController::SetPromptAnswerer(nullptr); }
    } waiting;
    RunFor(2.0);
    auto* popups = plyfold::ViewManager::Instance()->GetPopupViewController();
    auto* hud = plyfold::ViewManager::Instance()->GetMainViewController();
    ASSERT_TRUE(popups && hud && hud->GetMainPagePanel());
    ASSERT_EQ(popups->CurrentPage(), -1) << "a played game with today's reward taken opens nothing by itself";

    for (const ButtonCase& c : kCases) {
        const std::string name(engine::Enum::GetName(c.button));
        SCOPED_TRACE(name);
        engine::Button* button = hud->GetMainPagePanel()->panelButtons[static_cast<size_t>(c.button)].get();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << "the button shows";
        Tap(*button->gameObject());
        if (c.page >= 0) {
            ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == c.page; }, 5)) << "opens page " << c.page;
            RunFor(1.0);
            plyfold::ViewPanel* page = popups->genericView()->GetPanel(c.page);
            ASSERT_NE(page, nullptr) << "the page is placed in the scene";
            EXPECT_TRUE(page->IsShowing());
            EXPECT_GT(ShownTexts(*page->gameObject()), 0) << "the page shows texts";
        } else {
            ASSERT_TRUE(RunUntil([&] { return InMode(c.mode); }, 5)) << "enters " << c.mode << " mode";
            RunFor(1.0);
        }
        Shot("hud_" + name);

        Back();
        ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == -1 && (c.page >= 0 || !InMode(c.mode)); }, 5))
            << "the back key returns to the world";
        RunFor(1.0);
        EXPECT_TRUE(hud->IsShowing()) << "the HUD is back";
    }
}

// With every page in the scene, the pending-popup check of a played game on a new day opens the
// calendar once, with the day's claim over it (answered by itself here, as nobody is at the
// screen); the back key closes the calendar, and nothing opens again by itself.
TEST_P(HudButtonsOnScreen, ANewDaysCalendarOpensOnceAndTheBackKeyClosesWhatIsOnTop) {
    WritePlayedSave(1);
    WriteSave([](plyfold::GameSave& save) {
        save.dailyRewardData.dailyRewardData.Set(plyfold::DailyRewardManager::DEFAULT_DAILY, std::make_shared<plyfold::DailyRewardData>());
    });
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    auto* popups = plyfold::ViewManager::Instance()->GetPopupViewController();
    ASSERT_NE(popups, nullptr);
    int opened = 0;
    bool wasOpen = false;
    bool claimOffered = false;
    auto watch = [&] {
        const bool open = std::find(popups->history().begin(), popups->history().end(), PopupView::DAILY_REWARD) != popups->history().end();
        if (open && !wasOpen) ++opened;
        wasOpen = open;
        claimOffered = claimOffered || popups->CurrentPage() == PopupView::REWRAD_ITEM;
    };
    ASSERT_TRUE(RunUntil([&] {
        watch();
        return claimOffered && popups->CurrentPage() == PopupView::DAILY_REWARD;
    }, 15)) << "the calendar opens with the day's claim, and the claim is answered";
    EXPECT_FALSE(plyfold::DailyRewardManager::Instance()->CanClaimDailyReward()) << "the day is claimed";
    Shot("hud_daily");

    Back();
    ASSERT_TRUE(RunUntil([&] {
        watch();
        return popups->CurrentPage() == -1;
    }, 5)) << "the back key closes the calendar";
    RunUntil([&] {
        watch();
        return false;
    }, 3);
    EXPECT_EQ(popups->CurrentPage(), -1) << "the check does not open the calendar again";
    EXPECT_EQ(opened, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, HudButtonsOnScreen, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1280, 720)),
                         [](const auto& param) { return std::to_string(param.param.x) + "x" + std::to_string(param.param.y); });

}  // namespace
