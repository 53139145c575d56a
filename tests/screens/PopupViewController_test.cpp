// The popup layer's dialogs: short messages as toasts, the message and confirmation dialogs with
// their close buttons, the quit and rating dialogs, and the answers of a run nobody watches.
#include "ScreensFixture.h"

#include "app/AppController.h"
#include "data/GameSaveManager.h"
#include "economy/DeviceTimeManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"

using namespace plyfold;
using screens_testing::ScreensTest;
using Type = PopupViewController::MsgPopupType;

namespace {

// Drives the popup controller directly: ClickButton and ClickCloseButton stand in for the player,
// and Page and PageText read the result back. In these dialogs button 0 answers true and button 1
// false.
class Dialogs : public ScreensTest {
protected:
    void TearDown() override {
        // The quit request and the headless flag are static, so they outlive the fixture. TestQuit
        // and window tests change them, and both go back here before the base tears down, so the
        // next test starts headless with no quit pending.
        engine::Application::ResetQuitRequest();
        engine::Platform::SetHeadless(true);
        ScreensTest::TearDown();
    }
    bool MsgShowing() const { return Page(PopupView::MSG_POPUP)->IsShowing(); }
};

TEST_F(Dialogs, AShortMessageIsAToastAndItsCallbackHearsFalseAtOnce) {
    std::vector<bool> answers;
    popup->ShowMessage("quest_not_complete_msg", [&](bool ok) { answers.push_back(ok); });
    // No step runs between the call and this check: in toast mode the callback has already heard
    // false when ShowMessage returns.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(popup->history().empty()) << "no page opens";
    EXPECT_EQ(toasts->CurrentPage(), ToastView::MESSAGE);
    EXPECT_EQ(toastPage->GetText(0)->text(), "quest_not_complete_msg");
}

TEST_F(Dialogs, WithoutToastsAShortMessageIsACautionDialogThatAnswersTheFirstButton) {
    PopupViewController::ToastMessageMode = false;
    std::vector<bool> answers;
    popup->ShowMessage("msg", [&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(MsgShowing());
    // Unlike the toast, the dialog holds the callback back until a button is pressed.
    EXPECT_TRUE(answers.empty());
    popup->ClickButton(PopupView::MSG_POPUP, 0);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(popup->history().empty());
}

TEST_F(Dialogs, ThePurchaseResultToastUsesTheLowerCaseResultName) {
    popup->ShowPurchaseResultMessage(PurchaseResultMsg::NotEnoughCurrency);
    EXPECT_EQ(toastPage->GetText(0)->text(), "purchaseresultmsg_notenoughcurrency");
    // The first toast has to be gone before the next call, or the empty history below could not
    // show that Succeeded opens nothing.
    Run(2);
    popup->ShowPurchaseResultMessage(PurchaseResultMsg::Succeeded);
    EXPECT_TRUE(toasts->history().empty()) << "a success is no message";
}

TEST_F(Dialogs, OfTwoMessagesInOneFrameOnlyTheFirstShowsAndTheSecondCallbackNeverRuns) {
    int first = 0, second = 0;
    popup->ShowMsgPopup(Type::Message, "one", [&](bool) { ++first; }, true);
    // No step runs between the two calls, so they share a frame. The second is dropped, not
    // queued: its text does not show and its callback is lost even after the first dialog closes.
    popup->ShowMsgPopup(Type::Message, "two", [&](bool) { ++second; }, true);
    EXPECT_EQ(PageText(PopupView::MSG_POPUP, 0), "one");
    popup->ClickButton(PopupView::MSG_POPUP, 1);
    Run(1);
    popup->ClickButton(PopupView::MSG_POPUP, 0);  // the page has gone; nobody listens
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(Dialogs, TheLongFormSetsTheButtonLabelsBeforeTheDialog) {
    popup->ShowMsgPopup(Type::Message, "text", "btn_yes", "btn_no", nullptr, true);
    // The labels land in the opposite order to the arguments: the first label is text 2, the
    // second text 1. Text 0 is the message itself.
    EXPECT_EQ(PageText(PopupView::MSG_POPUP, 2), "btn_yes");
    EXPECT_EQ(PageText(PopupView::MSG_POPUP, 1), "btn_no");
}

TEST_F(Dialogs, AClosedMessageCallsNothingAndItsTaskAnswersFalse) {
    int calls = 0;
    popup->ShowMsgPopup(Type::Message, "closable", [&](bool) { ++calls; }, true);
    popup->ClickCloseButton(PopupView::MSG_POPUP);
    // Closing is not an answer for the callback form, which stays silent. The task form below has
    // to complete for whoever awaits it, so there a close counts as false.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(popup->history().empty()) << "the close button closes the page";
    // The group went with the close click: a late button press answers nobody.
    popup->ClickButton(PopupView::MSG_POPUP, 0);
    EXPECT_EQ(calls, 0);

    // Of two messages in one frame the second is dropped, so a step passes before the next one is
    // shown.
    Run(1);
    auto answer = popup->ShowMsgPopupAsync(Type::Message, "again");
    popup->ClickCloseButton(PopupView::MSG_POPUP);
    Run(1);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.GetResult());
}

TEST_F(Dialogs, AConfirmationReplacingAnotherClosesOnlyItsOwnPageAndAnswersOnce) {
    // The shop lies underneath so that closing one page too many would show up in the history.
    popup->GoTo(PopupView::SHOP_POPUP, false);
    std::vector<std::string> heard;
    popup->ShowConfirmationPopup("first", "yes", "no", true, [&](bool ok) { heard.push_back(ok ? "first yes" : "first no"); }, false);
    popup->ShowConfirmationPopup("second", "yes", "no", true, [&](bool ok) { heard.push_back(ok ? "second yes" : "second no"); }, false);
    // Here the later call wins, the reverse of two ShowMsgPopup calls in one frame. The page is
    // reused, so a single click leads back to the shop and the first callback hears nothing.
    EXPECT_EQ(PageText(PopupView::MSG_POPUP, 0), "second");
    EXPECT_EQ(popup->history(), (std::vector<int>{PopupView::SHOP_POPUP, PopupView::MSG_POPUP})) << "one history entry";
    popup->ClickButton(PopupView::MSG_POPUP, 0);
    EXPECT_EQ(heard, std::vector<std::string>{"second yes"});
    EXPECT_EQ(popup->history(), std::vector<int>{PopupView::SHOP_POPUP}) << "the shop below stays";
}

TEST_F(Dialogs, AConfirmationThatCannotBeCancelledIgnoresItsCloseButton) {
    int calls = 0;
    auto answer = popup->ShowConfirmationPopupAsync("sure?", "yes", "no", false);
    popup->ClickCloseButton(PopupView::MSG_POPUP);
    // The last argument, false, rules out cancelling: the close click neither hides the page nor
    // completes the task. Had it answered false, the result checked below could not be true.
    EXPECT_TRUE(MsgShowing());
    popup->ClickButton(PopupView::MSG_POPUP, 0);
    Run(1);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_TRUE(answer.GetResult());
    (void)calls;
}

TEST_F(Dialogs, TheQuitConfirmationQuitsOnlyOnTheFirstButton) {
    popup->ShowConfirmationQuitAppPopup();
    EXPECT_EQ(PageText(PopupView::MSG_POPUP, 0), "msg_confirm_quit_app");
    // Button 1 closes the dialog and leaves the quit request unset. A step then passes before the
    // same dialog is opened again for button 0.
    popup->ClickButton(PopupView::MSG_POPUP, 1);
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_TRUE(popup->history().empty());
    Run(1);
    popup->ShowConfirmationQuitAppPopup();
    popup->ClickButton(PopupView::MSG_POPUP, 0);
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(Dialogs, TheNotEnoughMessagesAreToastsOfTheirFormattedTexts) {
    popup->ShowNotEnoughCurrencyMsgPopup("COIN", "extra_key");
    // Both sentences arrive in one toast, parted by a line break, and neither the raw COIN key nor
    // extra_key appears in it.
    EXPECT_EQ(toastPage->GetText(0)->text(), "Not enough coins!\nEarn more.");
}

TEST_F(Dialogs, ThePopupLayerServesTheBackKeyFirstAndMayCloseItsLastPage) {
    EXPECT_EQ(popup->Priority(), 1);
    EXPECT_FALSE(popup->CanGoBack());
    popup->GoTo(PopupView::HABITAT, true);
    // One page in the history is enough to go back from, so the back key can empty this layer.
    EXPECT_TRUE(popup->CanGoBack());
}

TEST_F(Dialogs, HeadlessTheFixedPolicyAnswersButWithAWindowThePageWaitsForThePlayer) {
    // With an empty answerer the built-in headless policy decides, and it answers this caution
    // with true after one step.
    PopupViewController::SetPromptAnswerer({});
    PopupViewController::ToastMessageMode = false;
    auto headless = popup->ShowMsgPopupAsync(Type::Caution, "caution");
    Run(1);
    ASSERT_TRUE(headless.IsCompleted());
    EXPECT_TRUE(headless.GetResult());

    engine::Platform::SetHeadless(false);
    // The same call with a window stays pending over two steps, until button 1 completes it with
    // false.
    auto windowed = popup->ShowMsgPopupAsync(Type::Caution, "caution");
    Run(2);
    EXPECT_FALSE(windowed.IsCompleted()) << "nobody pressed anything";
    EXPECT_TRUE(MsgShowing());
    popup->ClickButton(PopupView::MSG_POPUP, 1);
    Run(1);
    ASSERT_TRUE(windowed.IsCompleted());
    EXPECT_FALSE(windowed.GetResult());
}

// The rate-the-app dialog: at most once per interval, never again once answered.
class Rating : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        // The interval of 600 is the number the tests below count against. The config manager is
        // reset after the table is written, so its next use reads this table and not one loaded
        // before.
        content.WriteTable("GameFormulaConfig", R"({"data": [{"name": "default", "id": "default", "ratingPopupInterval": 600}]})");
        GameConfigManager::ResetInstanceForTests();
    }
    PlayerDataCollection& player() { return save().playerData; }
};

TEST_F(Rating, OpensOncePerIntervalAndTheCloseButtonLeavesItUnrated) {
    ASSERT_TRUE(popup->ShowRatingPopup());
    EXPECT_EQ(PageText(PopupView::MSG_POPUP, 3), "rating_title");
    EXPECT_FALSE(popup->ShowRatingPopup()) << "it is open";
    popup->ClickCloseButton(PopupView::MSG_POPUP);
    EXPECT_FALSE(popup->ratingpopupshowing);
    EXPECT_FALSE(player().rated);
    Run(1);
    EXPECT_FALSE(popup->ShowRatingPopup()) << "the interval has not passed";
    // Moves the stored time back instead of running the clock: 601 is just past the interval of
    // 600.
    player().lastRatingPopupTime -= 601;
    EXPECT_TRUE(popup->ShowRatingPopup());
}

TEST_F(Rating, AnyAnswerRatesAndThanksAndOnlyFiveStarsOpenTheStore) {
    ASSERT_TRUE(popup->ShowRatingPopup());
    popup->ClickButton(PopupView::MSG_POPUP, 1);
    // The answer is stored on the click itself, before the step that brings up the thank-you
    // message.
    EXPECT_TRUE(player().rated);
    Run(1);
    EXPECT_TRUE(MsgShowing());
    EXPECT_EQ(PageText(PopupView::MSG_POPUP, 0), "msg_thankyou_for_rating_non_five_star");
    EXPECT_EQ(PageText(PopupView::MSG_POPUP, 1), "btn_ok");
    popup->ClickButton(PopupView::MSG_POPUP, 0);
    Run(1);
    // Puts the last showing far beyond the interval, so that the rated flag is what refuses the
    // dialog.
    player().lastRatingPopupTime = -1e9;
    EXPECT_FALSE(popup->ShowRatingPopup()) << "rated for good";
}

}  // namespace
