// Pages placed from their templates wait hidden above the HUD: a tap on a HUD button below them
// must reach the button, and a page that is opened and closed again must let taps through too.
#include "HudFixture.h"

#include "engine/platform/Platform.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using plyfold::MainPagePanel;
using plyfold::PopupView;
using testing_support::PointerScript;

namespace {

class HiddenPages : public hud_test::HudTest {
protected:
    // The full-screen dialogs as the main scene places them, authored as visible as they are.
    void BuildPopupPages(PopupView& popups) override {
        namespace fs = std::filesystem;
        fs::create_directories(content.path() / "UI" / "Popups");
        for (const char* name : {"MsgPopupPanel", "TOSPopupPanel", "RewardPopupPanel"})
            fs::copy_file(fs::path(testing_support::BuildPaths::ContentDir()) / "UI" / "Popups" / (std::string(name) + ".template"),
                          content.path() / "UI" / "Popups" / (std::string(name) + ".template"));
        popups.pageTemplates.resize(28);
        popups.pageTemplates[PopupView::MSG_POPUP] = "UI/Popups/MsgPopupPanel";
        popups.pageTemplates[PopupView::TOS_POPUP] = "UI/Popups/TOSPopupPanel";
        popups.pageTemplates[PopupView::REWRAD_ITEM] = "UI/Popups/RewardPopupPanel";
    }

    void TapShopButton() {
        const glm::vec2 at = Centre(*page().panelButtons[static_cast<int>(MainPagePanel::ButtonIndex::Shop)]);
        PointerScript(engine()).Press(0.0, 1, at).Release(0.1, 1, at).Run(20);
    }
};

TEST_F(HiddenPages, ATapOnTheHudReachesItsButtonBelowHiddenPages) {
    for (int id : {PopupView::MSG_POPUP, PopupView::TOS_POPUP, PopupView::REWRAD_ITEM}) {
        SCOPED_TRACE(id);
        plyfold::ViewPanel* hidden = popups().genericView()->GetPanel(id);
        ASSERT_NE(hidden, nullptr) << "placed from its template";
        EXPECT_FALSE(hidden->CanvasBlocksRaycasts());
        EXPECT_FALSE(hidden->CanvasInteractable());
    }
    TapShopButton();
    EXPECT_EQ(analytics.Count("mainpanel_button_click"), 1u);
    EXPECT_EQ(plyfold::ViewManager::Instance()->UITapFlow, "Shop");
}

TEST_F(HiddenPages, ADialogBlocksTheHudWhileOpenAndNotOnceClosed) {
    plyfold::PopupViewController::SetPromptAnswerer({});
    engine::Platform::SetHeadless(false);  // nobody answers for the player
    auto answer = popups().ShowMsgPopupAsync(plyfold::PopupViewController::MsgPopupType::Message, "a");
    Frames(40);
    TapShopButton();
    EXPECT_EQ(analytics.Count("mainpanel_button_click"), 0u) << "the open dialog's dim takes the tap";
    popups().genericView()->GetPanel(PopupView::MSG_POPUP)->OnPanelButtonClick(0);
    Frames(40);
    engine::Platform::SetHeadless(true);
    ASSERT_TRUE(answer.IsCompleted());
    TapShopButton();
    EXPECT_EQ(analytics.Count("mainpanel_button_click"), 1u);
}

}  // namespace
