// Layers: the whole-layer fade, the last request winning, and the dim panel's two modes.
#include "ToolkitFixture.h"

using namespace plyfold;

namespace {

// Gives each test a layer with two pages and a dim panel, and counts the completed shows and hides
// of the layer itself. A fade that is cut short adds to neither count.
class ViewTest : public toolkit_testing::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        view = MakeView("Layer", 2, true);
        shown_ = view->ViewShown.Subscribe([this](View*) { ++shown; });
        hidden_ = view->ViewHidden.Subscribe([this](View*) { ++hidden; });
    }
    void TearDown() override {
        shown_.Dispose();
        hidden_.Dispose();
        ToolkitTest::TearDown();
    }
    View* view = nullptr;
    int shown = 0;
    int hidden = 0;

private:
    engine::rx::Disposable shown_, hidden_;
};

TEST_F(ViewTest, AnImmediateShowMakesTheLayerVisibleWithoutAFade) {
    // Starts from transparent, so the full alpha checked below has to come from the show.
    view->CanvasGroup()->set_alpha(0);
    view->Show(true, true);
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(view->CanvasGroup()->alpha(), 1.0f);
    EXPECT_TRUE(view->IsShowing());
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(view->CanvasGroup()->interactable());
}

// The show is interrupted at 0.2 s. The hide continues from the alpha reached so far instead of
// jumping to full first, and the abandoned show never reports completion: shown stays 0 while
// hidden becomes 1.
TEST_F(ViewTest, AHideDuringAShowFadeWinsAndEndsWithTheCanvasOff) {
    view->CanvasGroup()->set_alpha(0);
    view->Show(true, false);
    Run(0.2);
    const float midway = view->CanvasGroup()->alpha();
    EXPECT_GT(midway, 0.0f);
    EXPECT_FALSE(view->CanvasGroup()->interactable());  // fading layers block without reacting
    EXPECT_TRUE(view->CanvasGroup()->blocksRaycasts());
    view->Show(false, false);
    Frame();
    EXPECT_LE(view->CanvasGroup()->alpha(), midway);
    Run(0.6);
    EXPECT_FLOAT_EQ(view->CanvasGroup()->alpha(), 0.0f);
    EXPECT_FALSE(view->Canvas()->enabled());
    EXPECT_FALSE(view->IsShowing());
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
}

// The task is still open at 0.3 s and done at 0.6 s, so it follows the fade and not the call.
TEST_F(ViewTest, ShowAsyncCompletesWhenTheFadeEnds) {
    auto task = view->ShowAsync(true, false);
    Run(0.3);
    EXPECT_FALSE(task.IsCompleted());
    Run(0.3);
    EXPECT_TRUE(task.IsCompleted());
}

// The first argument of DimBG asks for darkening, the second for blocking. Alpha follows the
// first; the canvas goes off only when both are false.
TEST_F(ViewTest, TheDimPanelKeepsBlockingWhenClearAndSwitchesOffWhenItNeedNotBlock) {
    DimViewPanel* dim = view->DimPanel.get();
    dim->CanvasGroup()->set_alpha(1);
    dim->Canvas()->set_enabled(false);
    // Blocking without darkening: a clear fade over 0.2 s, the canvas stays on.
    view->DimBG(false, true);
    EXPECT_TRUE(dim->Canvas()->enabled());
    Run(0.3);
    EXPECT_FLOAT_EQ(dim->CanvasGroup()->alpha(), 0.0f);
    EXPECT_TRUE(dim->Canvas()->enabled());
    EXPECT_FALSE(view->dimTweenRunning());

    view->DimBG(true, true);
    Run(0.3);
    EXPECT_FLOAT_EQ(dim->CanvasGroup()->alpha(), 1.0f);

    // Neither darkening nor blocking: it fades out and switches its canvas off.
    view->DimBG(false, false);
    // Halfway through the 0.2 s fade the canvas must still be on, or the dimming would vanish
    // abruptly. The next wait brings the total to 0.3 s, past the end.
    Run(0.1);
    EXPECT_TRUE(dim->Canvas()->enabled());
    Run(0.2);
    EXPECT_FALSE(dim->Canvas()->enabled());
    EXPECT_FLOAT_EQ(dim->CanvasGroup()->alpha(), 0.0f);
}

TEST_F(ViewTest, ALayerWithoutADimPanelIgnoresDimRequestsAndAPageSwitchHidesItsCanvasAtOnce) {
    View* plain = MakeView("Plain", 1, false);
    plain->DimBG(true, true);  // nothing to do, nothing to fail
    ViewPanel* page = plain->GetPanel(0);
    plain->PlayTween(0, true);
    Run(0.6);
    EXPECT_TRUE(page->Canvas()->enabled());
    // No time passes before the check, so the canvas is switched off within the call. A page
    // hidden through its own Show keeps its canvas on and only turns transparent.
    plain->PlayTween(0, false);
    EXPECT_FALSE(page->Canvas()->enabled());
}

}  // namespace
