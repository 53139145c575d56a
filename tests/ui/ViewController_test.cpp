// View controllers: the page history and the ordering of page canvases under the dim panel,
// covering and topping, showing and hiding the controller, and the per-frame tick.
#include "ToolkitFixture.h"

#include "engine/ui/Button.h"
#include "screens/MainView.h"
#include "ui/BaseViewController.h"
#include "ui/TypedViewController.h"

using namespace plyfold;

namespace {

// Counts the hooks the controller calls on its pages.
class CountingPanel : public ViewPanel {
public:
    // Both counts start at 0 and go up by one per call, so a hook that runs twice shows as 2.
    int covered = 0;
    int topped = 0;
    void OnBeCovered() override { ++covered; }
    void OnTopped() override { ++topped; }
};

class PopupLikeController : public BaseViewController {
public:
    int subscribes = 0;
    int ticks = 0;
    // A single open page may be closed, which leaves the history empty. The plain base controller
    // refuses that, as the last test shows.
    bool CanGoBack() const override { return !history().empty(); }
    int Priority() const override { return 1; }

protected:
    void SubscribePanels(engine::rx::CompositeDisposable& disposables) override {
        ++subscribes;
        // The action runs when the showing's subscriptions are disposed, so subscribes and
        // unsubscribes together tell how many showings began and ended.
        disposables.Add(engine::rx::Disposable([this] { ++unsubscribes; }));
    }
    void Tick() override { ++ticks; }

public:
    int unsubscribes = 0;
};

class ViewControllerTest : public toolkit_testing::ToolkitTest {
protected:
    // Builds one view with 20 pages (0 to 19) and a dim panel, then initializes and starts its
    // controller. Without an initial page the history begins empty. The change listener is added
    // last, so changes holds what the test itself causes.
    void SetUp() override {
        ToolkitTest::SetUp();
        auto* go = engine::GameObject::Create("PopupView");
        go->transform().SetParent(&registryObject->transform(), false);
        AddCanvasParts(go);
        view = go->AddComponent<View>();
        view->gotoInitViewOnStart = false;
        // The base from which the expected page and dim orders of 11 to 13 are counted.
        view->Canvas()->set_sortingOrder(10);
        for (int i = 0; i < 20; ++i) view->ViewPanels.emplace_back(MakePanel<CountingPanel>("Page" + std::to_string(i), go));
        view->DimPanel = MakePanel<DimViewPanel>("Dim", go);
        controller = go->AddComponent<PopupLikeController>();
        controller->Initialize(view);
        controller->StartView();
        history_ = controller->HistoryChanged.Subscribe([this](bool pushed) { changes.push_back(pushed); });
    }
    // The listener writes into this fixture, so it is removed before the base class takes the
    // scene down.
    void TearDown() override {
        history_.Dispose();
        ToolkitTest::TearDown();
    }
    // The cast holds for the pages made in SetUp. Tests that replace slot 7 with null or with a
    // plain ViewPanel must not read that slot through here.
    CountingPanel* Page(int i) { return static_cast<CountingPanel*>(view->GetPanel(i)); }
    int Order(int i) { return Page(i)->Canvas()->sortingOrder(); }
    int DimOrder() { return view->DimPanel->Canvas()->sortingOrder(); }

    View* view = nullptr;
    PopupLikeController* controller = nullptr;
    std::vector<bool> changes;

private:
    engine::rx::Disposable history_;
};

// Orders start one above the canvas's 10, and the dim panel sits right below the top page. One
// page gives dim 11 and page 12; two give 11 for the lower page, 12 for dim and 13 for the top.
TEST_F(ViewControllerTest, ThePopupLayersWorkedExampleOrdersPagesAndDimPanel) {
    controller->GoTo(16, true);
    EXPECT_EQ(controller->history(), std::vector<int>{16});
    EXPECT_EQ(DimOrder(), 11);
    EXPECT_EQ(Order(16), 12);
    EXPECT_TRUE(Page(16)->IsShowing());
    EXPECT_EQ(changes, std::vector<bool>{true});
    Run(0.3);
    // Blocking without darkening: the dim panel is clear but on.
    EXPECT_TRUE(view->DimPanel->Canvas()->enabled());
    EXPECT_FLOAT_EQ(view->DimPanel->CanvasGroup()->alpha(), 0.0f);

    // With false the page below stays visible and is told that it is covered; with true it would
    // be hidden.
    controller->GoTo(4, false);
    EXPECT_EQ(Page(16)->covered, 1);
    EXPECT_TRUE(Page(16)->IsShowing());
    EXPECT_EQ(controller->history(), (std::vector<int>{16, 4}));
    EXPECT_EQ(Order(4), 13);
    EXPECT_EQ(Order(16), 11);
    EXPECT_EQ(DimOrder(), 12);
    // This copy lists the newest page first, the reverse of history.
    EXPECT_EQ(controller->history_debug_field, (std::vector<int>{4, 16}));

    controller->GoBack();
    EXPECT_FALSE(Page(4)->IsShowing());
    // Going back remembers the page that was just closed, not the one that is now on top.
    EXPECT_EQ(controller->resumePopupIndex, 4);
    EXPECT_TRUE(Page(16)->IsShowing());
    EXPECT_EQ(Page(16)->topped, 1);
    EXPECT_EQ(Order(16), 12);
    EXPECT_EQ(DimOrder(), 11);
    // A push is published as true and a pop as false, so two GoTo calls and one GoBack give these
    // three entries.
    EXPECT_EQ(changes, (std::vector<bool>{true, true, false}));
}

TEST_F(ViewControllerTest, GoingToTheTopPageAgainNeitherPushesNorPublishes) {
    controller->GoTo(3, true);
    changes.clear();
    controller->GoTo(3, true);
    EXPECT_EQ(controller->history(), std::vector<int>{3});
    // The first GoTo does not count as topping; the repeated call does, and that is its whole
    // effect.
    EXPECT_EQ(Page(3)->topped, 1);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(Page(3)->IsShowing());
}

TEST_F(ViewControllerTest, APageIdWithoutAPageIsRefusedAndTheHistoryStaysAsItWas) {
    view->ViewPanels[7] = nullptr;
    controller->GoTo(1, true);
    changes.clear();
    // The three ways to have no page: an empty slot, the index just past the last page (19), and a
    // negative one. Each is logged once.
    for (int missing : {7, 20, -1}) {
        SCOPED_TRACE(missing);
        controller->GoTo(missing, true);
        EXPECT_EQ(controller->history(), std::vector<int>{1});
        EXPECT_TRUE(Page(1)->IsShowing()) << "the page under it is neither hidden";
        EXPECT_EQ(Page(1)->covered, 0) << "nor covered";
    }
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(log.Count("has no page"), 3u);
    // Going back closes the page the player sees.
    controller->GoBack();
    EXPECT_FALSE(Page(1)->IsShowing());
    EXPECT_TRUE(controller->history().empty());
}

TEST_F(ViewControllerTest, CoveringAndHidingLastPagesAndGoingBackThroughThem) {
    controller->GoTo(1, true);
    controller->GoTo(2, false);
    controller->GoTo(5, true);
    EXPECT_EQ(controller->history(), (std::vector<int>{1, 2, 5}));
    EXPECT_TRUE(Page(1)->IsShowing());
    // Page 1 was covered once by page 2 and not again by page 5, which hides just the page
    // directly below it.
    EXPECT_EQ(Page(1)->covered, 1);
    EXPECT_FALSE(Page(2)->IsShowing());
    EXPECT_EQ(controller->DisplayName(), "View_5");
    controller->GoBack();
    EXPECT_FALSE(Page(5)->IsShowing());
    // Page 2 was hidden, not closed, so going back has to show it again.
    EXPECT_TRUE(Page(2)->IsShowing());
}

TEST_F(ViewControllerTest, AControllerThatMayCloseItsLastPageLeavesTheDimPanelToFadeOut) {
    controller->GoTo(6, true);
    Run(0.3);
    controller->GoBack();
    EXPECT_TRUE(controller->history().empty());
    EXPECT_FALSE(Page(6)->IsShowing());
    // -1 stands for no current page once the history is empty.
    EXPECT_EQ(controller->CurrentPage(), -1);
    Run(0.3);
    EXPECT_FALSE(view->DimPanel->Canvas()->enabled());
}

TEST_F(ViewControllerTest, ShowingTwiceSubscribesOnceAndHidingEndsTheShowingsSubscriptions) {
    EXPECT_EQ(controller->subscribes, 1);  // started shown
    controller->Show(true, false);
    EXPECT_EQ(controller->subscribes, 1);
    controller->Show(false, false);
    EXPECT_EQ(controller->unsubscribes, 1);
    // Longer than the 0.5 s fade; the canvas is switched off when the fade has ended, not at the
    // Show call.
    Run(0.6);
    EXPECT_FALSE(view->Canvas()->enabled());
    controller->Show(true, false);
    EXPECT_EQ(controller->subscribes, 2);
}

// Hiding a hidden controller used to run the hide again: the canvas came back on, invisible and
// swallowing touches until its 0.5 s fade ended.
TEST_F(ViewControllerTest, HidingAHiddenControllerDoesNothing) {
    controller->Show(false, false);
    Run(0.6);
    ASSERT_FALSE(view->Canvas()->enabled());
    controller->Show(false, false);
    EXPECT_FALSE(view->Canvas()->enabled());
    EXPECT_FALSE(view->CanvasGroup()->blocksRaycasts());
    Run(0.1);
    EXPECT_FALSE(view->Canvas()->enabled());
    // The second hide must not end the subscriptions again; the count stays at the one from the
    // first.
    EXPECT_EQ(controller->unsubscribes, 1);
}

TEST_F(ViewControllerTest, ShowPanelOnAHiddenControllerShowsItAtOnceAndLeavesTheHistory) {
    controller->Show(false, true);
    Run(0.1);
    controller->ShowPanel(2, true);
    EXPECT_TRUE(controller->IsShowing());
    // Far less than a fade takes, so full alpha by now means the controller appeared without one.
    Run(0.1);
    EXPECT_FLOAT_EQ(view->CanvasGroup()->alpha(), 1.0f);
    EXPECT_TRUE(Page(2)->IsShowing());
    EXPECT_TRUE(controller->history().empty());
    EXPECT_TRUE(controller->IsPanelShowing(2));
    EXPECT_TRUE(controller->IsAnyPanelShowing());
}

TEST_F(ViewControllerTest, PageStatesAreCapturedAndRestoredWithoutTouchingTheHistory) {
    controller->GoTo(1, true);
    controller->CapturePanelsState();
    controller->GoTo(2, true);
    EXPECT_FALSE(Page(1)->IsShowing());
    controller->RestoreViewPanelsState();
    EXPECT_TRUE(Page(1)->IsShowing());
    EXPECT_FALSE(Page(2)->IsShowing());
    // Restoring brings back what was visible, not where the user was: page 1 is shown while the
    // history still ends in 2. Code that uses both must not expect them to agree.
    EXPECT_EQ(controller->history(), (std::vector<int>{1, 2}));
}

TEST_F(ViewControllerTest, TheTickRunsEveryFrameOnlyWhileActive) {
    Frames(3);
    const int ticks = controller->ticks;
    // One frame fewer than was run is accepted, so the test does not depend on whether the first
    // frame already ticks.
    EXPECT_GE(ticks, 2);
    controller->SetActive(false);
    // Unlike an unhurried hide, deactivating turns the canvas off within the call.
    EXPECT_FALSE(view->Canvas()->enabled());
    Frames(3);
    EXPECT_EQ(controller->ticks, ticks);
}

// The page gets its button and flag and takes slot 7 before a second controller is initialized on
// the view. The fixture's own controller started with the earlier page 7, so the new one is used
// for the whole flow.
TEST_F(ViewControllerTest, ACloseClickOfAPageThatGoesBackPopsTheHistory) {
    auto* go = engine::GameObject::Create("Closing");
    go->transform().SetParent(&view->transform(), false);
    AddCanvasParts(go);
    auto* page = go->AddComponent<ViewPanel>();
    auto* closeObject = engine::GameObject::Create("close");
    closeObject->transform().SetParent(&go->transform(), false);
    closeObject->AddComponent<engine::RectTransform>();
    page->closeButton = closeObject->AddComponent<engine::Button>();
    page->autoBackOnClickClose = true;
    view->ViewPanels[7] = page;
    auto* other = go->AddComponent<PopupLikeController>();
    other->Initialize(view);
    other->StartView();
    other->GoTo(7, true);
    Run(0.6);  // a page takes no presses while it scales in
    page->closeButton->Press();
    EXPECT_TRUE(other->history().empty());
}

}  // namespace

namespace {

// The base controller keeps its last page: GoBack with one entry leaves both the history and the
// page as they are.
TEST_F(ViewControllerTest, UnderTheBaseRuleGoingBackFromTheOnlyPageDoesNothing) {
    MainView* layer = MakeView<MainView>("Hud", 2);
    layer->gotoInitViewOnStart = false;
    auto* hud = layer->gameObject()->AddComponent<BaseViewController>();
    hud->Initialize(layer);
    hud->StartView();
    hud->GoTo(1, true);
    hud->GoBack();
    EXPECT_EQ(hud->history(), std::vector<int>{1});
    EXPECT_TRUE(layer->GetPanel(1)->IsShowing());
    // The name is that of the view type, not that of the object, which is called Hud.
    EXPECT_EQ(hud->DisplayName(), "MainView");
}

}  // namespace
