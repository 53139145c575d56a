// The decoration view follows the mode's state with its pages and gives the camera its
// decoration mode while it shows.
#include "ModesFixture.h"

#include "camera/CameraControl.h"
#include "camera/SpectateMode.h"
#include "modes/DecorationView.h"
#include "modes/DecorationViewController.h"
#include "modes/PlyfoldCleaningMode.h"
#include "painting/PlyfoldPainter.h"
#include "painting/PlyfoldRenderData.h"
#include "screens/PopupView.h"
#include "ui/GraphicSwitch.h"

using namespace plyfold;
using DecoState = DecorationController::DecoState;

namespace {

// Each test gets a DecorationView built by hand under registryObject, with its five pages, a
// painter and a camera rig, and the controller comes from the registry. Tests push states, stream
// values and button clicks in, then read the result from the controller's page history, the popup
// and the rig. Nothing is shown by SetUp itself, so a test that needs the layer visible calls Show
// and GoTo first.
class DecorationViewControllerTest : public modes_testing::ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        auto* rigObject = engine::GameObject::Create("CameraRig");
        rig = rigObject->AddComponent<CameraControl>();
        auto* viewObject = MakeObject("DecorationView", registryObject);
        AddCanvasParts(viewObject);
        auto* view = viewObject->AddComponent<DecorationView>();
        view->gotoInitViewOnStart = false;
        view->ViewPanels.emplace_back(MakePanel<SelectDecoPanel>("SelectDecoPanel", viewObject));
        view->ViewPanels.emplace_back(MakePanel<DecoControlPanel>("DecoControlPanel", viewObject));
        view->ViewPanels.emplace_back(MakePanel<AnimalSelectedPanel>("AnimalSelectedPanel", viewObject));
        custom = MakePanel<AnimalCustomizationPanel>("AnimalCustomizationPanel", viewObject);
        view->ViewPanels.emplace_back(custom);
        // Tests fetch switches 2 and 4 of this page, so it gets five, indexes 0 to 4; those at 0,
        // 1 and 3 only fill the places between.
        cleaningPage = MakePanel<CleaningPanel>("CleaningPanel", viewObject);
        // The progress switch (2) and the finish switch (4) of the cleaning page.
        for (int i = 0; i < 5; ++i)
            cleaningPage->panelSwitches.emplace_back(MakeObject("Switch" + std::to_string(i), cleaningPage->gameObject())->AddComponent<GraphicSwitch>());
        view->ViewPanels.emplace_back(cleaningPage);
        deco = DecorationController::Instance();
        cleaning = PlyfoldCleaningMode::Instance();
        painter = MakeObject("Painter", registryObject)->AddComponent<PlyfoldPainter>();
        deco->plyfoldPainter = painter;
        // With the page animations off, a test can check the current page right after a state
        // change instead of waiting for a tween.
        for (auto& page : view->ViewPanels) page->playPanelTweening = false;
        // Fetched last, when the view already has its pages and the decoration controller its
        // painter.
        controller = registry->GetViewController<DecorationView, DecorationViewController>();
        Frame();
    }
    // Decoration mode painting an animal whose saved record has the pattern "stripes".
    void PaintAnimal() {
        stored = std::make_shared<PlyfoldRenderData>();
        stored->id = "4b1c2a7e-0000-4000-8000-00000000000a";
        stored->frontPaperPatternId = "stripes";
        // The painter shares the stored record but works on a copy of it. An edit to renderData
        // therefore leaves `stored` alone until something saves it, and the difference between the
        // two is what a test makes to get NeedSave to turn true.
        painter->sourceRenderData = stored;
        painter->renderData = stored->Copy();
        painter->StartPaint();
        controller->Show(true, true);
        controller->GoTo(DecorationView::SELECT_DECO, false);
        // The real state property is set here, rather than OnDecoStateChanged being called,
        // because the painting tests later compare deco->State().
        deco->StateProperty().SetValue(DecoState::EditAnimal);
        Frame();
    }
    // Slot 0 of the popup page is its message; slots 1 and 2 hold the button labels that the save
    // test reads.
    std::string DialogMessage() const { return PageText(PopupView::MSG_POPUP, 0); }
    bool DialogShowing() const { return popup->CurrentPage() == PopupView::MSG_POPUP; }

    CameraControl* rig = nullptr;
    DecorationViewController* controller = nullptr;
    AnimalCustomizationPanel* custom = nullptr;
    CleaningPanel* cleaningPage = nullptr;
    DecorationController* deco = nullptr;
    PlyfoldCleaningMode* cleaning = nullptr;
    PlyfoldPainter* painter = nullptr;
    // The same object as painter->sourceRenderData, so a save into the record would be visible
    // here.
    std::shared_ptr<PlyfoldRenderData> stored;
};

TEST_F(DecorationViewControllerTest, StatesOpenAndCloseTheirPages) {
    ASSERT_TRUE(controller);
    EXPECT_FALSE(controller->IsShowing()) << "the layer waits hidden until the mode starts";
    controller->Show(true, true);
    EXPECT_EQ(rig->cameraMode(), CameraControl::CameraMode::EditDeco);
    controller->GoTo(DecorationView::SELECT_DECO, false);

    // The handler is called directly, so only the controller's reaction to a state is tested; the
    // decoration controller's own state is not set by these calls.
    controller->OnDecoStateChanged(DecoState::SelectAnimal);
    EXPECT_EQ(controller->CurrentPage(), DecorationView::ANIMAL_SELECTED);
    controller->OnDecoStateChanged(DecoState::Select);
    EXPECT_EQ(controller->CurrentPage(), DecorationView::SELECT_DECO);

    // Switched off first, so that the check below can only pass if entering AddDeco switches it on
    // again.
    rig->enableControl = false;
    controller->OnDecoStateChanged(DecoState::AddDeco);
    EXPECT_EQ(controller->CurrentPage(), DecorationView::DECO_CONTROL);
    EXPECT_TRUE(rig->enableControl);
    controller->OnDecoStateChanged(DecoState::PrintDeco);
    EXPECT_EQ(controller->CurrentPage(), DecorationView::ANIMAL_CUSTOM);
    // The control page is gone from the history: painting took its place above the select page
    // instead of being stacked on it.
    EXPECT_EQ(controller->history(), (std::vector<int>{DecorationView::SELECT_DECO, DecorationView::ANIMAL_CUSTOM}));
    // Editing again from the painting page leaves it first.
    controller->OnDecoStateChanged(DecoState::EditDeco);
    EXPECT_EQ(controller->history(), (std::vector<int>{DecorationView::SELECT_DECO, DecorationView::DECO_CONTROL}));

    controller->Show(false, true);
    EXPECT_EQ(rig->cameraMode(), CameraControl::CameraMode::Default);
}

TEST_F(DecorationViewControllerTest, TheCleaningPageFollowsTheRunsProgress) {
    // This test never calls Show or GoTo: the switches have to follow the run even while the page
    // is not open.
    EXPECT_FLOAT_EQ(controller->CleaningProgress(), 0.0f);
    std::vector<int> progressIndexes, finish;
    auto progressSub = cleaningPage->GetSwitch(2)->onSwitch.Subscribe([&](int i) { progressIndexes.push_back(i); });
    auto finishSub = cleaningPage->GetSwitch(4)->onSwitch.Subscribe([&](int i) { finish.push_back(i); });

    cleaning->progress.SetValue(0.537f);
    EXPECT_FLOAT_EQ(controller->CleaningProgress(), 0.537f) << "the controller reads the run's progress";
    ASSERT_FALSE(progressIndexes.empty());
    // 0.537 * 100 is 53.7, and the index is cut down to 53; rounding would give 54.
    EXPECT_EQ(progressIndexes.front(), 53);
    // Past half of the dirt the index goes on past 100, unclamped.
    progressIndexes.clear();
    cleaning->progress.SetValue(1.5f);
    ASSERT_FALSE(progressIndexes.empty());
    EXPECT_EQ(progressIndexes.front(), 150);

    // Reaching the target turns the finish switch to 1, and the next start turns it back to 0.
    cleaning->OnCleanTargetReached.OnNext(CleaningResult{1.5f});
    ASSERT_FALSE(finish.empty());
    EXPECT_EQ(finish.front(), 1);
    finish.clear();
    progressIndexes.clear();
    // The test does not set the progress property back, so the index 0 expected below has to come
    // from handling the start event.
    cleaning->OnCleanStarted.OnNext(CleaningResult{0.0f});
    ASSERT_FALSE(finish.empty());
    EXPECT_EQ(finish.front(), 0);
    EXPECT_EQ(progressIndexes.front(), 0);
    // The callbacks write to local vectors by reference, so they are dropped before those vectors
    // go out of scope.
    progressSub.Dispose();
    finishSub.Dispose();
}

TEST_F(DecorationViewControllerTest, ClosingTheCleaningPageAsksOnlyWhileLessThanHalfTheDirtIsGone) {
    std::vector<float> finished;
    auto sub = cleaning->OnCleanFinished.Subscribe([&](const CleaningResult& r) { finished.push_back(r.progress); });
    struct Case {
        float progress;
        const char* message;  // empty: ends at once
    };
    // Progress 1.0 stands for half the dirt. At 0 the dialog warns of no reward, at 0.5 of an
    // incomplete run, and exactly 1.0 already ends without asking, so the limit itself counts as
    // reached.
    for (const Case& c : {Case{0.0f, "cleaning_no_reward_message"}, Case{0.5f, "cleaning_incomplete_message"}, Case{1.0f, ""}}) {
        SCOPED_TRACE(c.progress);
        // One subscription and one vector serve all the cases, so the end recorded by an earlier
        // case must not be counted again.
        finished.clear();
        cleaning->progress.SetValue(c.progress);
        cleaningPage->onClickCloseButton.Raise();
        Frame();
        if (std::string(c.message).empty()) {
            EXPECT_FALSE(DialogShowing());
            EXPECT_EQ(finished.size(), 1u);
            continue;
        }
        ASSERT_TRUE(DialogShowing());
        EXPECT_EQ(DialogMessage(), c.message);
        EXPECT_TRUE(finished.empty());
        // Cancel: the run goes on.
        Page(PopupView::MSG_POPUP)->onClickButton.Raise(1);
        // The wait gives the dialog time to close and would also catch a run that ends late, after
        // the cancel.
        Run(0.5);
        EXPECT_TRUE(finished.empty());
        // Asked again and confirmed: the run ends.
        cleaningPage->onClickCloseButton.Raise();
        Frame();
        // Button 0 confirms and button 1 declines.
        Page(PopupView::MSG_POPUP)->onClickButton.Raise(0);
        Run(0.5);
        EXPECT_EQ(finished.size(), 1u);
    }
    sub.Dispose();
}

TEST_F(DecorationViewControllerTest, LeavingPaintingWithNothingChangedReturnsAtOnce) {
    PaintAnimal();
    // The working copy still equals the stored record, which is why Cancel may skip the question.
    ASSERT_FALSE(custom->NeedSave());
    custom->onClickButton.Raise(static_cast<int>(AnimalCustomizationPanel::ButtonIndex::Cancel));
    Frame();
    EXPECT_FALSE(DialogShowing());
    EXPECT_EQ(deco->State(), DecoState::Select);
}

TEST_F(DecorationViewControllerTest, DoNotSaveDropsTheWorkingCopyAndTheCloseButtonKeepsPainting) {
    PaintAnimal();
    // Changing the pattern on the working copy is enough to count as unsaved; no stroke is needed.
    painter->renderData->frontPaperPatternId = "dots";
    ASSERT_TRUE(custom->NeedSave());

    // The close button: no answer, painting goes on.
    custom->onClickButton.Raise(static_cast<int>(AnimalCustomizationPanel::ButtonIndex::Cancel));
    Frame();
    ASSERT_TRUE(DialogShowing());
    EXPECT_EQ(DialogMessage(), "save_edited_paintable_msg");
    EXPECT_EQ(PageText(PopupView::MSG_POPUP, 1), "do_not_save_btn");
    EXPECT_EQ(PageText(PopupView::MSG_POPUP, 2), "save_btn");
    // Closing the dialog is a third outcome beside its two buttons: the state stays EditAnimal and
    // the edit to "dots" survives.
    Page(PopupView::MSG_POPUP)->onClickCloseButton.Raise();
    Run(0.5);
    EXPECT_EQ(deco->State(), DecoState::EditAnimal);
    EXPECT_EQ(painter->renderData->frontPaperPatternId, "dots");

    // "Do not save": the edit never reaches the stored record, and the working copy is the stored
    // one again, so nothing is left for an autosave to write.
    custom->onClickButton.Raise(static_cast<int>(AnimalCustomizationPanel::ButtonIndex::Cancel));
    Frame();
    ASSERT_TRUE(DialogShowing());
    // Index 1 is the button labelled do_not_save_btn, checked above.
    Page(PopupView::MSG_POPUP)->onClickButton.Raise(1);
    Run(0.5);
    EXPECT_EQ(stored->frontPaperPatternId, "stripes");
    EXPECT_EQ(painter->renderData->frontPaperPatternId, "stripes");
    EXPECT_EQ(deco->State(), DecoState::Select);
}

TEST_F(DecorationViewControllerTest, AShowingPageKeepsTheIdleTourBack) {
    auto* spectate = rig->gameObject()->AddComponent<SpectateMode>();
    rig->spectateMode = spectate;
    controller->Show(true, true);
    controller->GoTo(DecorationView::SELECT_DECO, false);
    // Only the page holds the tour back here: the rig is in its default mode and nobody touched.
    rig->set_cameraMode(CameraControl::CameraMode::Default);
    // A stretch of frames without input, so that a recent touch is not what keeps the tour from
    // starting.
    Frames(3 * 60);
    // Asserted so that the refusal below is known to happen with a page open.
    ASSERT_TRUE(controller->IsAnyPanelShowing());
    EXPECT_FALSE(spectate->CanEnterSpectateMode());
    EXPECT_EQ(rig->cameraMode(), CameraControl::CameraMode::Default);
    controller->ShowPanel(DecorationView::SELECT_DECO, false);
    Frames(30);
    ASSERT_FALSE(controller->IsAnyPanelShowing());
    // Set again so that both checks run with the rig in its default mode and differ in whether a
    // page is showing.
    rig->set_cameraMode(CameraControl::CameraMode::Default);
    EXPECT_TRUE(spectate->CanEnterSpectateMode());
}

}  // namespace
