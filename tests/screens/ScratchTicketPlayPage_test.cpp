// The scratch-ticket play page of the real main scene on GL (EGL on Mesa): it shows only the
// buttons its state offers, and its way out, the close button or the back key, ends a play
// without opening a dialog under the ticket: an untouched ticket stays unused, a scratched one
// shows the rewards picked so far above the ticket, and either way the ticket table comes back.
#include "app/startup/OnScreenStartupTest.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "modes/PlyfoldScratchTicketMode.h"
#include "modes/config/ScratchTicketConfig.h"
#include "screens/BackButtonHandler.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "screens/ScratchTicketPages.h"
#include "screens/ScratchTicketPanel.h"
#include "ui/ViewManager.h"

#include <gtest/gtest.h>

#include <functional>

using namespace plyfold;

namespace {

class ScratchTicketPlayPage : public startup_tests::OnScreenStartupTest {
protected:
    void StartPlay() {
        // The terms are accepted; the other pages that wait for an answer wait for the test, as
        // they would for a player.
        PopupViewController::SetPromptAnswerer([](const PopupViewController::Prompt& prompt) {
            return prompt.pageId == PopupView::TOS_POPUP ? PopupViewController::PolicyAnswer(prompt) : -1;
        });
        StartGame();
        ASSERT_TRUE(RunUntil(Playable));
        popups = ViewManager::Instance()->GetPopupViewController();
        mode = PlyfoldScratchTicketMode::Instance();
        kind = GameConfigManager::Instance().scratchTicketConfig["scratch_daily"];
        ASSERT_TRUE(popups && kind);
        page = dynamic_cast<ScratchTicketPanel*>(popups->genericView()->GetPanel(PopupView::SCRATCHTICKET));
        ASSERT_NE(page, nullptr);
        ScratchTicketPages::ShowScratchTicketTable(popups);
        Frames(10);
        ScratchTicketPages::OnTicketClicked(*kind, popups);
        RunFor(1);  // the page has finished showing
        ASSERT_TRUE(mode->playing());
        ASSERT_EQ(popups->CurrentPage(), PopupView::SCRATCHTICKET);
    }
    bool Shown(int button) const { return page->panelButtons[static_cast<size_t>(button)]->gameObject()->activeInHierarchy(); }
    bool TicketDrawn() const {
        engine::GameObject* ticket = mode->paintingTarget();
        auto* renderer = ticket ? ticket->GetComponent<engine::MeshRenderer>() : nullptr;
        return renderer && renderer->enabled();
    }
    void Back() {
        BackButtonHandler::Instance()->HandleBackButton();
        Frames(30);
    }
    bool DialogShowing() const { return popups->genericView()->GetPanel(PopupView::MSG_POPUP)->IsShowing(); }

    PopupViewController* popups = nullptr;
    PlyfoldScratchTicketMode* mode = nullptr;
    const ScratchTicketConfig* kind = nullptr;
    ScratchTicketPanel* page = nullptr;
};

TEST_F(ScratchTicketPlayPage, ShowsOnlyTheButtonsOfItsStateAndAlwaysItsWayOut) {
    StartPlay();
    if (HasFatalFailure()) return;
    ASSERT_NE(page->closeButton.get(), nullptr);
    struct Step {
        const char* name;
        std::function<void()> act;
        bool finish, video;
    };
    const Step steps[] = {
        {"scratching", [] {}, false, false},
        // Both picks reached with a video pick left: one more window, or finish now.
        {"video offer", [&] { for (int i = 0; i < kind->pickCount; ++i) page->SetReachedTarget({}); }, true, true},
        {"one more window", [&] { page->OnAddPickCount(); }, false, false},
        {"finish", [&] { page->SetReachedTarget({}); }, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        Frames(2);
        EXPECT_EQ(Shown(ScratchTicketPanel::Finish), step.finish);
        EXPECT_EQ(Shown(ScratchTicketPanel::AdReward), step.video);
        EXPECT_TRUE(page->closeButton->gameObject()->activeInHierarchy());
    }
    mode->EndScratchTicket();
    Frames(3);
}

TEST_F(ScratchTicketPlayPage, TheBackKeyLeavesAnUntouchedTicketUnusedAndBringsBackTheTable) {
    StartPlay();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(TicketDrawn());
    Back();
    EXPECT_FALSE(mode->playing());
    EXPECT_FALSE(DialogShowing()) << "no quit question under the ticket";
    EXPECT_EQ(popups->CurrentPage(), PopupView::SCRATCH_TICKET_TABLE);
    EXPECT_TRUE(mode->HasScratchTicketAvailable(*kind)) << "the ticket was not used";
}

TEST_F(ScratchTicketPlayPage, LeavingAScratchedTicketShowsItsPicksAboveTheTicketThenTheTable) {
    StartPlay();
    if (HasFatalFailure()) return;
    const auto& map = mode->regionMap();
    ASSERT_FALSE(map.slots().empty());
    const glm::vec2 centre = map.slots()[0].center;
    ASSERT_TRUE(mode->ValidateRaycastHit({(centre.x + 0.5f) / static_cast<float>(map.width()),
                                          (centre.y + 0.5f) / static_cast<float>(map.height())}));
    Frames(2);
    popups->ClickCloseButton(PopupView::SCRATCHTICKET);
    RunFor(1);
    ASSERT_EQ(popups->CurrentPage(), PopupView::REWRAD_ITEM) << "the picked reward is shown";
    EXPECT_FALSE(TicketDrawn()) << "the reward page is not drawn under the ticket";
    EXPECT_TRUE(mode->playing());
    Back();  // the reward page's own way out confirms it
    RunFor(3);
    EXPECT_FALSE(mode->playing());
    EXPECT_FALSE(DialogShowing());
    EXPECT_EQ(popups->CurrentPage(), PopupView::SCRATCH_TICKET_TABLE);
}

}  // namespace
