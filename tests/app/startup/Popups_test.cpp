// The popup layer's dialogs as start-up uses them: the awaitable message, the terms page, and
// the answers of a run that nobody watches.
#include "StartupTestSupport.h"

#include "screens/PopupViewController.h"
#include "ui/ViewManager.h"

using namespace startup_tests;
using plyfold::PopupView;
using plyfold::PopupViewController;
using Type = plyfold::PopupViewController::MsgPopupType;

namespace {

// Drives the popup layer's dialogs by pressing their buttons from the test and checking the tasks
// they return. The prompt answerer decides who presses: the one set here returns -1 and leaves
// each page to the test, while an empty one brings in the default for an unwatched run. The last
// part of the file uses a fixture of its own, which runs the whole start-up twice on one data
// folder and counts how often the terms are shown.
class Popups : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        PopupViewController::SetPromptAnswerer([](const PopupViewController::Prompt&) { return -1; });
        StartGame();  // the first scene holds a popup layer
        // Without its start-up sequence, which would open pages of its own.
        engine::DestroyImmediate(engine::FindObjectOfType<plyfold::AppInitialization>());
        popup = plyfold::ViewManager::Instance()->GetPopupViewController();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests use
        // `popup` without checking it.
        ASSERT_NE(popup, nullptr);
    }
    plyfold::ViewPanel* Page(int id) const { return popup->genericView()->GetPanel(id); }
    PopupViewController* popup = nullptr;
};

}  // namespace

TEST_F(Popups, TheMessageTaskTellsWhetherTheFirstButtonClosedThePage) {
    auto yes = popup->ShowMsgPopupAsync(Type::Caution, "msg_assetdelivery_timeout");
    EXPECT_TRUE(Page(PopupView::MSG_POPUP)->IsShowing());
    EXPECT_EQ(Page(PopupView::MSG_POPUP)->GetText(0)->text(),
              plyfold::LocalizationManager::Localize("msg_assetdelivery_timeout"));
    EXPECT_FALSE(yes.IsCompleted());
    // No frame runs between the click and the checks: the click itself completes the task and
    // hides the page. Button 0 gives true, button 1 below gives false.
    popup->ClickButton(PopupView::MSG_POPUP, 0);
    ASSERT_TRUE(yes.IsCompleted());
    EXPECT_TRUE(yes.GetResult());
    EXPECT_FALSE(Page(PopupView::MSG_POPUP)->IsShowing());

    // The text is tried as a localisation key first, and one that matches no key is shown as it
    // stands.
    auto no = popup->ShowMsgPopupAsync(Type::Caution, "a text that is no key");
    EXPECT_EQ(Page(PopupView::MSG_POPUP)->GetText(0)->text(), "a text that is no key");
    popup->ClickButton(PopupView::MSG_POPUP, 1);
    ASSERT_TRUE(no.IsCompleted());
    EXPECT_FALSE(no.GetResult());
}

TEST_F(Popups, AMessageAskedForWhileOneShowsWaitsForItAndAnswersFalse) {
    auto first = popup->ShowMsgPopupAsync(Type::Caution, "first");
    // The second request neither replaces the text on show nor opens a page later. Its task ends
    // together with the first and gives false even though button 0 was pressed, so to a caller
    // false can also mean that the message was never shown.
    auto second = popup->ShowMsgPopupAsync(Type::Caution, "second");
    EXPECT_EQ(Page(PopupView::MSG_POPUP)->GetText(0)->text(), "first");
    popup->ClickButton(PopupView::MSG_POPUP, 0);
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_TRUE(first.GetResult());
    EXPECT_FALSE(second.GetResult());
    EXPECT_TRUE(popup->history().empty());
}

TEST_F(Popups, NobodyAtTheScreenAcceptsTheTermsConfirmsCautionsAndLeavesOtherMessagesOpen) {
    // An empty function takes away the answerer from SetUp, so the default policy answers from
    // here on.
    PopupViewController::SetPromptAnswerer({});
    auto caution = popup->ShowMsgPopupAsync(Type::Caution, "caution");
    Frame();
    ASSERT_TRUE(caution.IsCompleted());
    EXPECT_TRUE(caution.GetResult());
    EXPECT_TRUE(log.Contains("Nobody at the screen: pressing button 0 of the message page \"caution\"."));

    auto message = popup->ShowMsgPopupAsync(Type::Message, "update_app_msg");
    // One frame was enough for the caution above, so five show that this message is left open and
    // not merely answered late.
    Frames(5);
    EXPECT_FALSE(message.IsCompleted());
    EXPECT_TRUE(log.Contains("stays open"));
    // Closed by hand, so that the terms page opens with no message page still showing.
    popup->ClickButton(PopupView::MSG_POPUP, 0);

    auto terms = popup->ShowTOSPopup();
    Frame();
    ASSERT_TRUE(terms.IsCompleted());
    EXPECT_TRUE(analytics.Contains("tos_accept_1"));
    // This test writes no remote configuration, and accepting then stores "0"; the next test has a
    // remote "12" and stores that.
    EXPECT_EQ(plyfold::GameSaveManager::Instance().gameSave->playerData.tosVersion, "0");
}

TEST_F(Popups, TheTermsPageOpensItsLinksAndStoresTheRemoteVersionWhenAccepted) {
    WriteRemoteConfig(R"({"tosVersion": "12"})");
    // StartGame ran in SetUp, before this file was written, so the configuration has to be fetched
    // by hand.
    plyfold::RemoteConfigService::Instance().FetchConfigsNow();
    auto terms = popup->ShowTOSPopup();
    // Buttons 0 and 1 open the terms and the privacy link, in that order, and leave the task open;
    // button 3 accepts.
    popup->ClickButton(PopupView::TOS_POPUP, 0);
    popup->ClickButton(PopupView::TOS_POPUP, 1);
    const auto* config = plyfold::GameConfigManager::Instance().appConfig();
    EXPECT_EQ(openedUrls, (std::vector<std::string>{config->tos_url, config->privacy_url}));
    EXPECT_FALSE(terms.IsCompleted());
    popup->ClickButton(PopupView::TOS_POPUP, 3);
    ASSERT_TRUE(terms.IsCompleted());
    EXPECT_EQ(plyfold::GameSaveManager::Instance().gameSave->playerData.tosVersion, "12");
    // Once hidden the page no longer listens.
    popup->ClickButton(PopupView::TOS_POPUP, 3);
    EXPECT_EQ(analytics.Count("tos_accept_1"), 1u);
}

namespace {

// Two starts of the game on one data folder: the terms accepted in the first, the remote version
// the second start sees.
struct TwoStartsCase {
    // Becomes part of the gtest case name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* firstRemote;   // nullptr: no remote configuration at all (offline)
    const char* secondRemote;  // nullptr: offline
    bool askedAgain;
};

// Derives from StartupTest and not from Popups, because it needs the start-up sequence that Popups
// removes.
class TermsAcrossStarts : public StartupTest, public ::testing::WithParamInterface<TwoStartsCase> {
protected:
    // Starts the game until it is initialised and tells how often the terms page was shown.
    int StartAndCountTerms(const char* remote) {
        // An empty string and nullptr differ: "" writes a file whose tosVersion is empty, while
        // nullptr removes the file. The removal matters in the second start, which would otherwise
        // still find the first one's file in the kept folder.
        if (remote)
            WriteRemoteConfig(std::string(R"({"tosVersion": ")") + remote + "\"}");
        else
            std::filesystem::remove(dataFolder() / plyfold::RemoteConfigService::DesktopConfigFileName);
        int shown = 0;
        // Counts the terms prompts, then hands every prompt to the default policy so that the
        // start goes on unattended.
        PopupViewController::SetPromptAnswerer([&shown](const PopupViewController::Prompt& p) {
            if (p.pageId == PopupView::TOS_POPUP) ++shown;
            return PopupViewController::PolicyAnswer(p);
        });
        StartGame();
        EXPECT_TRUE(RunUntil([] { return plyfold::AppInitialization::GameInitialized; }));
        // The quit leaves the accepted version in the save, where the second start finds it.
        engine().SendApplicationQuit();
        return shown;
    }
    // A new process on the same data folder.
    void Restart() {
        // gtest calls SetUp before the body and TearDown after it, so this pair in between keeps
        // the calls balanced.
        TearDown();
        SetUp();
    }
};

TEST_P(TermsAcrossStarts, APlayerWhoAcceptedIsAskedAgainOnlyForANewRemoteVersion) {
    const TwoStartsCase& c = GetParam();
    EXPECT_EQ(StartAndCountTerms(c.firstRemote), 1) << "a new player is asked";
    Restart();
    EXPECT_EQ(StartAndCountTerms(c.secondRemote), c.askedAgain ? 1 : 0) << c.name;
}

// Only a second version that is not empty and differs from the accepted one asks again: "4" then
// "5" shows the page, "4" then offline does not. No row covers a version that goes down.
INSTANTIATE_TEST_SUITE_P(
    RemoteVersions, TermsAcrossStarts,
    ::testing::Values(TwoStartsCase{"OfflineTwice", nullptr, nullptr, false},
                      TwoStartsCase{"EmptyTwice", "", "", false},
                      TwoStartsCase{"OfflineThenEmpty", nullptr, "", false},
                      TwoStartsCase{"SameVersion", "4", "4", false},
                      TwoStartsCase{"VersionThenOffline", "4", nullptr, false},
                      TwoStartsCase{"EmptyThenAVersion", "", "5", true},
                      TwoStartsCase{"NewerVersion", "4", "5", true}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
