// The tutorial layer's pages from the shipped templates: the finger overlay on its target (its
// switches by pointing flags, the lift above the blocker, following and hiding with the target,
// the bubble's placement) and the dialog's typing and taps.
#include "tutorial/TutorialViewFixture.h"

#include "engine/scene/World.h"
#include "screens/MainView.h"
#include "screens/MainViewController.h"
#include "screens/PopupView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/CanvasLift.h"

#include <gtest/gtest.h>

using plyfold::TutorialFingerPanel;
using PT = plyfold::TutorialFingerPanel::PointingType;
using namespace tutorial_view_test;

namespace {

engine::RectTransform* RectOf(engine::Button* button) { return button->GetComponent<engine::RectTransform>(); }

TEST_F(TutorialViewTest, TheOverlayShowsWhatItsPointingFlagsAsk) {
    struct Case {
        PT flags;
        bool finger, arrow, msg, block, lifted;
        int gesture;  // -1: left as it was
    };
    const Case cases[] = {
        {PT::FingerDragMsg, true, false, true, true, true, 1},
        {PT::FingerZoomMsg, true, false, true, true, true, 2},
        {PT::FingerPanMsg, true, false, true, true, true, 3},
        {PT::FingerDrawMsg, true, false, true, true, true, 4},
        {PT::ArrowMsg, false, true, true, false, false, -1},
        {static_cast<PT>(static_cast<int>(PT::Finger) | static_cast<int>(PT::FullScreenButton)), true, false, false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        finger->FingerTypeSwitch(TutorialFingerPanel::kFingerStopped);
        finger->Setup(RectOf(Button("Left")), c.flags, "tutorial_tap_here");
        EXPECT_EQ(SwitchOn(finger, TutorialFingerPanel::kFingerSwitch), c.finger);
        EXPECT_EQ(SwitchOn(finger, TutorialFingerPanel::kArrowSwitch), c.arrow);
        EXPECT_EQ(SwitchOn(finger, TutorialFingerPanel::kMsgSwitch), c.msg);
        EXPECT_EQ(SwitchOn(finger, TutorialFingerPanel::kBlockSwitch), c.block);
        EXPECT_EQ(finger->targetLifted(), c.lifted);
        EXPECT_EQ(SwitchState(finger, TutorialFingerPanel::kFingerTypeSwitch),
                  c.gesture < 0 ? TutorialFingerPanel::kFingerStopped : c.gesture);
        EXPECT_EQ(finger->GetText(0)->text(), "tutorial_tap_here");
    }
}

// The lifted target sorts above the blocker; pointing at another target first gives back what the
// first lift added, and StopShowing lowers it too.
TEST_F(TutorialViewTest, ALiftIsGivenBackBeforeTheNextTargetIsLifted) {
    engine::GameObject* left = Button("Left")->gameObject();
    engine::GameObject* right = Button("Right")->gameObject();
    finger->Setup(RectOf(Button("Left")), PT::FingerHighlightMsg, "");
    ASSERT_NE(left->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_TRUE(left->GetComponent<engine::Canvas>()->overrideSorting());
    EXPECT_EQ(left->GetComponent<engine::Canvas>()->sortingOrder(), plyfold::CanvasLift::kSortingOrder);
    EXPECT_LT(finger->Canvas()->sortingOrder(), plyfold::CanvasLift::kSortingOrder);

    finger->Setup(RectOf(Button("Right")), PT::FingerHighlightMsg, "");
    Frame();  // the lift's parts go with the frame
    EXPECT_EQ(left->GetComponent<engine::Canvas>(), nullptr);
    ASSERT_NE(right->GetComponent<engine::Canvas>(), nullptr);

    finger->StopShowing();
    Frame();
    EXPECT_EQ(right->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_FALSE(SwitchOn(finger, TutorialFingerPanel::kFingerSwitch));
    EXPECT_EQ(SwitchState(finger, TutorialFingerPanel::kFingerTypeSwitch), TutorialFingerPanel::kFingerStopped);
}

// While the layer shows, the pointer stands on its target after every frame, hides while the
// target cannot be seen, and the page goes once the target is destroyed.
TEST_F(TutorialViewTest, ThePointerFollowsItsTargetAndHidesWithIt) {
    engine::Button* left = Button("Left");
    finger->Setup(RectOf(left), PT::Finger, "");
    tutorial->ShowPanel(plyfold::TutorialView::FINGER_PANEL, true);
    Frames(40);
    engine::GameObject* anchor = finger->anchorTransform->gameObject();
    ASSERT_TRUE(anchor->activeSelf());
    EXPECT_EQ(anchor->transform().position(), left->gameObject()->transform().position());

    left->gameObject()->transform().set_position({400, 900, 0});
    Frame();
    EXPECT_EQ(anchor->transform().position(), glm::vec3(400, 900, 0));

    auto* group = screen->GetComponent<engine::CanvasGroup>();
    group->set_alpha(0);
    Frame();
    EXPECT_FALSE(anchor->activeSelf()) << "a fully transparent target hides the pointer";
    group->set_alpha(1);
    Frame();
    EXPECT_TRUE(anchor->activeSelf());
    left->gameObject()->SetActive(false);
    Frame();
    EXPECT_FALSE(anchor->activeSelf());
    left->gameObject()->SetActive(true);
    Frame();
    EXPECT_TRUE(anchor->activeSelf());

    engine::Destroy(left->gameObject());
    Frames(40);
    EXPECT_FALSE(finger->IsShowing()) << "a destroyed target takes the overlay away";
}

// The bubble is placed by where the target stands against the middle band of the screen: left,
// middle or right of it, and above its top or not.
TEST_F(TutorialViewTest, TheBubbleIsPlacedByWhereTheTargetStands) {
    finger->Setup(RectOf(Button("Left")), PT::FingerMsg, "");
    tutorial->ShowPanel(plyfold::TutorialView::FINGER_PANEL, true);
    Frames(40);
    const struct {
        glm::vec3 at;
        int placement;
    } cases[] = {{{100, 300, 0}, 0}, {{500, 300, 0}, 1}, {{900, 300, 0}, 2},
                 {{100, 1900, 0}, 3}, {{500, 1900, 0}, 4}, {{900, 1900, 0}, 5}};
    for (const auto& c : cases) {
        Button("Left")->gameObject()->transform().set_position(c.at);
        Frame();
        EXPECT_EQ(finger->msgType(), c.placement) << c.at.x << "," << c.at.y;
        EXPECT_EQ(SwitchState(finger, TutorialFingerPanel::kMsgTypeSwitch), c.placement);
    }
}

// A tap while a page types shows it whole; the next tap types the next page; a tap once the last
// page is whole ends the dialog, once. A page's own markup is never cut while it types.
TEST_F(TutorialViewTest, TheDialogTypesItsPagesAndTapsGoOn) {
    int finished = 0;
    auto watch = dialog->OnDialogFinished.Subscribe([&finished](const engine::rx::Unit&) { ++finished; });
    dialog->Setup(std::vector<std::string>{"Welcome to the islands", "<color=#ff0000>Red</color> paper"});
    tutorial->ShowPanel(plyfold::TutorialView::DIALOG_POPUP, true);
    Frames(40);  // the show tween ends and the first page types
    ASSERT_TRUE(dialog->typingStarted());
    engine::Text* text = dialog->GetText(0);
    EXPECT_NE(text->text(), "Welcome to the islands");
    EXPECT_FALSE(SwitchOn(dialog, 0));

    engine::Button* tap = dialog->panelButtons[0].get();
    tap->Press();
    EXPECT_EQ(text->text(), "Welcome to the islands");
    EXPECT_FALSE(dialog->typingStarted());
    EXPECT_FALSE(SwitchOn(dialog, 0)) << "one page is still to come";

    Frame(0.3);
    tap->Press();
    ASSERT_TRUE(dialog->typingStarted());
    for (int i = 0; i < 6; ++i) {
        Frame(0.05);
        EXPECT_EQ(text->text().rfind("<color=#ff0000>", 0), 0u) << "the page's colour tag stays whole: " << text->text();
    }
    Frame(1.0);
    EXPECT_EQ(text->text(), "<color=#ff0000>Red</color> paper");
    EXPECT_TRUE(SwitchOn(dialog, 0));
    EXPECT_EQ(finished, 0);

    Frame(0.3);
    tap->Press();
    EXPECT_EQ(finished, 1);
    watch.Dispose();
}

// A page of n characters completes by itself after n + 1 ticks of 50 ms.
TEST_F(TutorialViewTest, ADialogPageCompletesByItselfAfterItsTicks) {
    dialog->Setup(std::vector<std::string>{"Fold"});
    tutorial->ShowPanel(plyfold::TutorialView::DIALOG_POPUP, true);
    while (!dialog->typingStarted()) Frame(0.01);
    Frame(0.05 * 4 + 0.01);
    EXPECT_TRUE(dialog->typingStarted()) << "four ticks show the four characters";
    Frame(0.05);
    EXPECT_FALSE(dialog->typingStarted());
    EXPECT_EQ(dialog->GetText(0)->text(), "Fold");
    EXPECT_TRUE(SwitchOn(dialog, 0));
}

// A pointer at the HUD gives way to the popup layer: any popup page showing hides it, and it is
// back once the layer is empty again.
TEST_F(TutorialViewTest, APointerAtTheHudHidesWhileAPopupShows) {
    auto* hud = MakeView<plyfold::MainView>("MainView", 1);
    auto* hudButton = MakeObject("HudButton", hud->GetPanel(0)->gameObject());
    hudButton->AddComponent<engine::RectTransform>()->set_sizeDelta({100, 100});
    hudButton->AddComponent<engine::Button>();
    hudButton->transform().set_position({200, 200, 0});
    ASSERT_NE(registry->GetMainViewController(), nullptr);
    popup->Show(true, true);
    while (popup->CanGoBack()) popup->GoBack();
    Frames(60);

    finger->Setup(hudButton->GetComponent<engine::RectTransform>(), PT::FingerMsg, "");
    ASSERT_TRUE(finger->gameViewTarget());
    tutorial->ShowPanel(plyfold::TutorialView::FINGER_PANEL, true);
    Frames(5);
    engine::GameObject* anchor = finger->anchorTransform->gameObject();
    EXPECT_TRUE(anchor->activeSelf());
    popup->GoTo(plyfold::PopupView::HABITAT, false);
    Frames(5);
    EXPECT_FALSE(anchor->activeSelf());
    popup->GoBack();
    Frames(60);
    EXPECT_TRUE(anchor->activeSelf());
    EXPECT_TRUE(finger->IsShowing());
}

}  // namespace
