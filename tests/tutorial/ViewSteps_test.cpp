// The steps that draw on the tutorial layer and wait for the player, run as the runner runs
// them: pointing, pressing and swallowing taps, guiding back through open popups, dialogs and
// tips. Every wait gives up with the run's cancellation and gives back what it changed.
#include "tutorial/TutorialViewFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "screens/MainView.h"
#include "screens/MainViewController.h"
#include "tutorial/BlockUserControlStep.h"
#include "tutorial/ClickButtonStep.h"
#include "tutorial/DialogStep.h"
#include "tutorial/GuideToViewPanelStep.h"
#include "tutorial/HijackButtonStep.h"
#include "tutorial/ShowFingerStep.h"
#include "tutorial/TipsPopupStep.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPanelStep.h"
#include "tutorial/WaitViewPanelStep.h"

#include <gtest/gtest.h>

using PT = plyfold::TutorialFingerPanel::PointingType;
using plyfold::TutorialFingerPanel;
using plyfold::TutorialView;
using namespace tutorial_view_test;

namespace {

class ViewStepsTest : public TutorialViewTest {
protected:
    std::shared_ptr<plyfold::ShowFingerStep> Pointing(PT flags, const std::string& target = "Left") {
        auto step = std::make_shared<plyfold::ShowFingerStep>();
        step->name = "point";
        step->pointingType = flags;
        step->TargetPath = PathOf(target);
        return step;
    }
    // Taps as a player does, after the page's debounce.
    void Tap(const std::string& name) {
        Frame(0.25);
        Button(name)->Press();
        Frame();
    }
    static bool Canceled(const engine::Task<bool>& task) {
        if (!task.IsCompleted() || task.IsCompletedSuccessfully()) return false;
        try {
            task.GetResult();
        } catch (const engine::OperationCanceledException&) {
            return true;
        } catch (...) {
        }
        return false;
    }
};

// Pointing at nothing (flags 0) clears the overlay and lowers a lifted target, without showing
// or hiding the page; without the finger flag the page stays after the step, with it the step
// hides it again.
TEST_F(ViewStepsTest, APointingStepClearsShowsOrHidesTheOverlayByItsFlags) {
    finger->Setup(Button("Left")->GetComponent<engine::RectTransform>(), PT::FingerHighlightMsg, "");
    ASSERT_TRUE(finger->targetLifted());
    auto clear = RunCopy(Pointing(PT::Nothing));
    RunUntilDone(clear);
    ASSERT_TRUE(clear.GetResult());
    EXPECT_FALSE(finger->targetLifted());
    EXPECT_FALSE(SwitchOn(finger, TutorialFingerPanel::kFingerSwitch));
    EXPECT_FALSE(SwitchOn(finger, TutorialFingerPanel::kMsgSwitch));
    EXPECT_EQ(SwitchState(finger, TutorialFingerPanel::kFingerTypeSwitch), TutorialFingerPanel::kFingerStopped);
    EXPECT_FALSE(tutorial->IsPanelShowing(TutorialView::FINGER_PANEL)) << "neither shown";

    const struct {
        PT flags;
        bool shownAfter;
    } cases[] = {{PT::ArrowMsg, true}, {PT::FingerMsg, false}};
    for (const auto& c : cases) {
        auto step = Pointing(c.flags);
        step->WaitShowFinish = true;
        auto run = RunCopy(step);
        RunUntilDone(run);
        ASSERT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_TRUE(run.GetResult());
        Frames(40);
        EXPECT_EQ(tutorial->IsPanelShowing(TutorialView::FINGER_PANEL), c.shownAfter) << static_cast<int>(c.flags);
    }

    auto missing = Pointing(PT::Finger, "Nowhere");
    auto lost = RunCopy(missing);
    RunUntilDone(lost);
    EXPECT_FALSE(lost.GetResult()) << "a path that finds nothing fails the step";
}

// The pointing step waits each of its delays twice, as the shipped tutorials were timed with: a
// start delay of 300 ms and a finish delay of 200 ms show the overlay after 600 ms and end the
// step 400 ms later.
TEST_F(ViewStepsTest, APointingStepWaitsEachDelayTwice) {
    auto step = Pointing(PT::ArrowMsg);
    step->startDelay = 300;
    step->finishDelay = 200;
    const double start = engine::Time::time();
    auto run = RunCopy(step);
    double shownAt = -1;
    while (!run.IsCompleted() && engine::Time::time() - start < 5) {
        Frame(0.01);
        if (shownAt < 0 && tutorial->IsPanelShowing(TutorialView::FINGER_PANEL)) shownAt = engine::Time::time() - start;
    }
    const double endedAt = engine::Time::time() - start;
    EXPECT_NEAR(shownAt, 0.6, 0.03);
    EXPECT_NEAR(endedAt, 1.0, 0.05);
}

// The swallowed tap runs none of the button's own handlers, but handlers other code adds while
// the step waits stay on the button and run for it and for later taps; a cancelled step gives the
// button its handlers back.
TEST_F(ViewStepsTest, AHijackedButtonSwallowsOneTapAndKeepsListenersAddedMeanwhile) {
    int own = 0, added = 0;
    Button("Left")->onClick.Add([&own] { ++own; });
    auto step = std::make_shared<plyfold::HijackButtonStep>();
    step->Path = PathOf("Left");
    auto run = RunCopy(step);
    Frame();
    Button("Left")->onClick.Add([&added] { ++added; });
    Tap("Left");
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(run.GetResult());
    EXPECT_EQ(own, 0);
    EXPECT_EQ(added, 1);
    Tap("Left");
    EXPECT_EQ(own, 1);
    EXPECT_EQ(added, 2) << "the listener added during the wait is still there";

    auto source = std::make_shared<engine::CancellationTokenSource>();
    auto waiting = RunCopy(step, source);
    Frame();
    source->Cancel();
    Frame();
    EXPECT_TRUE(Canceled(waiting));
    Tap("Left");
    EXPECT_EQ(own, 2) << "a cancelled tutorial leaves the button working";
}

// A click step on a lifted element with another button to press: the lifted element lets taps
// through while the step waits, and catches them again however the wait ends; with
// cancelTutorial the tap runs its handlers, the step answers true and the run is cancelled.
TEST_F(ViewStepsTest, AClickStepWaitsForItsButtonAndGivesBackTheLiftedElementsTaps) {
    auto step = std::make_shared<plyfold::ClickButtonStep>();
    step->name = "click";
    step->pointingType = PT::FingerHighlightMsg;
    step->TargetPath = PathOf("Left");
    step->ButtonPath = PathOf("Right");
    auto* leftImage = Button("Left")->GetComponent<engine::Image>();

    auto source = std::make_shared<engine::CancellationTokenSource>();
    auto run = RunCopy(step, source);
    Frames(5);
    ASSERT_FALSE(run.IsCompleted());
    EXPECT_FALSE(leftImage->raycastTarget());
    EXPECT_TRUE(SwitchOn(finger, TutorialFingerPanel::kFullScreenButtonSwitch));
    source->Cancel();
    Frame();
    EXPECT_TRUE(Canceled(run));
    EXPECT_TRUE(leftImage->raycastTarget()) << "given back on cancellation";

    int pressed = 0;
    Button("Right")->onClick.Add([&pressed] { ++pressed; });
    step->cancelTutorial = true;
    auto second = std::make_shared<engine::CancellationTokenSource>();
    auto ending = RunCopy(step, second);
    Frames(5);
    EXPECT_TRUE(finger->targetLifted()) << "lifted again at once, though the first lift's parts die with the frame";
    Tap("Left");
    EXPECT_FALSE(ending.IsCompleted()) << "only the named button counts";
    Tap("Right");
    ASSERT_TRUE(ending.IsCompletedSuccessfully());
    EXPECT_TRUE(ending.GetResult());
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(second->IsCancellationRequested());
    EXPECT_TRUE(leftImage->raycastTarget());
}

// With two popups open the step points at the upper one's close button, waits until the player
// closes it (and the settle time), then points at the lower one's; it ends when none is left.
TEST_F(ViewStepsTest, GuidingBackPointsAtEachOpenPopupsCloseButtonInTurn) {
    auto* base = MakeView<plyfold::MainView>("MainView", 0);
    // Of a class no popup page has: the step looks for the target's class on top.
    base->ViewPanels.emplace_back(MakePanel<plyfold::TipsPopupPanel>("MainPanel", base->gameObject()));
    auto* main = registry->GetMainViewController();
    ASSERT_NE(main, nullptr);
    main->Show(true, true);
    auto* lower = Page(plyfold::PopupView::HABITAT);
    auto* upper = Page(plyfold::PopupView::SHOP_POPUP);
    for (auto* page : {lower, upper}) {
        auto* close = MakeObject("CloseButton", page->gameObject());
        close->AddComponent<engine::RectTransform>();
        close->AddComponent<engine::Image>();
        page->closeButton = close->AddComponent<engine::Button>();
    }
    popup->Show(true, true);
    while (popup->CanGoBack()) popup->GoBack();  // what the HUD's start opened
    Frames(60);
    popup->GoTo(plyfold::PopupView::HABITAT, false);
    popup->GoTo(plyfold::PopupView::SHOP_POPUP, false);
    Frames(60);
    ASSERT_EQ(popup->history(), (std::vector<int>{plyfold::PopupView::HABITAT, plyfold::PopupView::SHOP_POPUP}));

    auto step = std::make_shared<plyfold::GuideToViewPanelStep>();
    step->name = "back_to_hud";
    step->PanelPath = "/Views/MainView/MainPanel";
    auto run = RunCopy(step);
    Frames(10);
    ASSERT_FALSE(run.IsCompleted());
    EXPECT_EQ(finger->target(), upper->closeButton->GetComponent<engine::RectTransform>());
    popup->GoBack();  // the player closes the upper popup
    Frames(10);
    EXPECT_EQ(finger->target(), upper->closeButton->GetComponent<engine::RectTransform>()) << "the settle time first";
    Frame(0.3);
    Frames(30);
    EXPECT_EQ(finger->target(), lower->closeButton->GetComponent<engine::RectTransform>());
    popup->GoBack();
    RunUntilDone(run, 3);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(run.GetResult());
    EXPECT_FALSE(popup->CanGoBack());
}

// The waits for the player end with the run's cancellation: a dialog nobody taps through, a page
// that never shows.
TEST_F(ViewStepsTest, WaitsForThePlayerEndWithTheRunsCancellation) {
    auto dialogStep = std::make_shared<plyfold::DialogStep>();
    dialogStep->Key = "Hello";
    auto waitPage = std::make_shared<plyfold::WaitViewPanelStep>();
    waitPage->name = "wait_tips";
    waitPage->PanelPath = "/Views/TutorialView/TipsPopupPanel";
    for (const std::shared_ptr<plyfold::Step>& step : std::vector<std::shared_ptr<plyfold::Step>>{dialogStep, waitPage}) {
        auto source = std::make_shared<engine::CancellationTokenSource>();
        auto run = RunCopy(step, source);
        Frames(60);
        ASSERT_FALSE(run.IsCompleted());
        source->Cancel();
        Frame();
        EXPECT_TRUE(Canceled(run)) << step->GetStepName();
    }
}

// A dialog of three keys shows three pages in order and ends once the player has tapped past the
// third; an empty key is one empty page.
TEST_F(ViewStepsTest, ADialogStepEndsAfterThePlayerHasReadEveryPage) {
    const struct {
        std::string key;
        std::vector<std::string> pages;
    } cases[] = {{"First|Second|Third", {"First", "Second", "Third"}}, {"", {""}}};
    for (const auto& c : cases) {
        auto step = std::make_shared<plyfold::DialogStep>();
        step->Key = c.key;
        auto run = RunCopy(step);
        Frames(40);
        for (const std::string& page : c.pages) {
            ASSERT_FALSE(run.IsCompleted());
            Frame(0.3);
            if (dialog->typingStarted()) dialog->panelButtons[0]->Press();
            EXPECT_EQ(dialog->GetText(0)->text(), page);
            Frame(0.3);
            dialog->panelButtons[0]->Press();
            Frames(2);
        }
        ASSERT_TRUE(run.IsCompletedSuccessfully()) << c.key;
        EXPECT_TRUE(run.GetResult());
        EXPECT_TRUE(tutorial->IsPanelShowing(TutorialView::DIALOG_POPUP)) << "a later step hides it";
    }
}

// Tips already recorded are left out with checkShown; a closed tip joins the record once.
TEST_F(ViewStepsTest, TipsAreShownUntilClosedAndRecordedOnce) {
    auto& saved = plyfold::TutorialManager::tutorialData();
    saved.ReportTipsShow("tip_feed");
    auto step = std::make_shared<plyfold::TipsPopupStep>();
    step->name = "tips";
    step->Key = "tip_feed|tip_paint";
    step->checkShown = true;
    auto run = RunCopy(step);
    Frames(40);
    ASSERT_TRUE(tutorial->IsPanelShowing(TutorialView::TIPS_POPUP));
    EXPECT_EQ(tips->messageText()->text(), "tip_paint");
    Frame(0.3);
    tips->closeButton->Press();
    RunUntilDone(run, 2);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(run.GetResult());
    EXPECT_TRUE(saved.IsTipsAlreadyShown("tip_paint"));
    EXPECT_EQ(saved.tipsShown.Count(), 2);

    auto again = RunCopy(step);
    Frame();
    EXPECT_TRUE(again.IsCompletedSuccessfully()) << "every tip shown already: nothing to show";
}

// Shown together from a hidden layer, and labelled as the analytics have always read them.
TEST_F(ViewStepsTest, APanelStepShowsItsPagesTogetherUnderItsOwnLabel) {
    tutorial->Show(false, true);
    auto step = std::make_shared<plyfold::TutorialPanelStep>();
    step->panelIndexes = {2, 0};
    step->WaitPanelFinish = true;
    finger->Setup(Button("Left")->GetComponent<engine::RectTransform>(), PT::Finger, "");
    auto run = RunCopy(step);
    RunUntilDone(run, 2);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(tutorial->IsPanelShowing(TutorialView::DIALOG_POPUP));
    EXPECT_TRUE(tutorial->IsPanelShowing(TutorialView::FINGER_PANEL));
    const struct {
        bool show;
        std::vector<int> pages;
        const char* label;
    } labels[] = {{true, {2, 0}, "showtipsfinger"}, {false, {1}, "hidemsg"}, {true, {0, 7}, "showfinger"}};
    for (const auto& l : labels) {
        step->show = l.show;
        step->panelIndexes = l.pages;
        EXPECT_EQ(step->GetStepName(), l.label);
    }
}

// The default overlay block takes every tap without darkening the screen; the input mode switches
// every other layer's taps off and back on.
TEST_F(ViewStepsTest, BlockingInputByOverlayOrByLayers) {
    auto block = std::make_shared<plyfold::BlockUserControlStep>();
    auto run = RunCopy(block);
    RunUntilDone(run);
    EXPECT_TRUE(SwitchOn(finger, TutorialFingerPanel::kBlockSwitch));
    EXPECT_TRUE(SwitchOn(finger, TutorialFingerPanel::kFullScreenButtonSwitch));
    EXPECT_EQ(finger->GetImage(0)->color().a, 0.0f);
    block->block = false;
    block->dim = false;
    RunUntilDone(run = RunCopy(block));
    EXPECT_FALSE(SwitchOn(finger, TutorialFingerPanel::kBlockSwitch));
    EXPECT_EQ(finger->GetImage(0)->color(), finger->DefaultDimColor);

    block->viewRaycasterMode = true;
    block->disableAllViewRaycaster = true;
    RunUntilDone(run = RunCopy(block));
    RunUntilDone(run = RunCopy(block));
    EXPECT_FALSE(buttons->GetPanel(0)->GraphicRaycaster()->enabled());
    EXPECT_TRUE(finger->GraphicRaycaster()->enabled()) << "the tutorial layer keeps its taps";
    block->disableAllViewRaycaster = false;
    RunUntilDone(run = RunCopy(block));
    EXPECT_TRUE(buttons->GetPanel(0)->GraphicRaycaster()->enabled()) << "one release gives back both blocks";
}

}  // namespace
