// Toasts: how long they stay, that one at a time shows, that a touch anywhere ends them, and that
// they never take a touch from what lies below.
#include "ScreensFixture.h"

#include "engine/Engine.h"
#include "engine/input/InputManager.h"
#include "engine/ui/CanvasGroup.h"

using namespace plyfold;
using screens_testing::ScreensTest;

namespace {

class Toasts : public ScreensTest {
protected:
    // Reads the controller's history rather than anything drawn: a toast counts as up for as long
    // as it has an entry there.
    bool Up() const { return !toasts->history().empty(); }
    // Seconds of frames until the toast has been taken down; -1 when it stays beyond `limit`.
    double SecondsUntilGone(double limit) {
        // The toast is checked before each frame is run, so the result is the time of the frames
        // already run, in whole steps of 1/60 s.
        const double step = 1.0 / 60.0;
        for (double t = 0; t < limit; t += step) {
            if (!Up()) return t;
            Frame(step);
        }
        return Up() ? -1 : limit;
    }
};

struct DurationCase {
    const char* name;
    size_t characters;
    // One second per thirty characters, but at least one: 20 characters would give 0.67 s and are
    // held to 1.0, while 90 give 3.0.
    double expectedSeconds;
};

class ToastDuration : public Toasts, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(ToastDuration, GrowsWithTheTextButNeverBelowTheShortestDelay) {
    const DurationCase& c = GetParam();
    const std::string text(c.characters, 'x');
    toasts->ShowMessage(text);
    ASSERT_TRUE(Up());
    const double gone = SecondsUntilGone(10);
    // Two frames of slack, since the time is counted in whole frames: for 60 characters, about
    // 1.97 to 2.03 s passes.
    EXPECT_NEAR(gone, c.expectedSeconds, 2.0 / 60.0) << c.name;
    EXPECT_TRUE(log.Contains("ToastMessage Length:" + std::to_string(c.characters) + " hideDelay:"));
}

// GoogleTest names must be unique and hold no spaces, so the suffix comes from the character
// count, not from the name field. Two cases of equal length would clash.
INSTANTIATE_TEST_SUITE_P(Lengths, ToastDuration,
                         ::testing::Values(DurationCase{"twenty characters", 20, 1.0},
                                           DurationCase{"thirty characters", 30, 1.0},
                                           DurationCase{"sixty characters", 60, 2.0},
                                           DurationCase{"ninety characters", 90, 3.0}),
                         [](const auto& param) { return std::to_string(param.param.characters) + "Characters"; });

TEST_F(Toasts, CountsCharactersNotBytes) {
    // 45 two-byte letters: 90 bytes, 45 characters, 1.5 s.
    std::string text;
    for (int i = 0; i < 45; ++i) text += "\xC3\xA9";
    EXPECT_DOUBLE_EQ(ToastViewController::HideDelay(1.0f, 45), 1.5);
    toasts->ShowMessage(text);
    // Counted by bytes, the same text would log a length of 90 and stay 3 s.
    EXPECT_TRUE(log.Contains("ToastMessage Length:45 hideDelay:1.5"));
}

TEST_F(Toasts, AnEmptyKeyShowsAnEmptyToastWithItsTextOffForTheShortestDelay) {
    toasts->ShowMessage("");
    ASSERT_TRUE(Up());
    engine::Text* text = toastPage->GetText(0);
    EXPECT_FALSE(text->enabled());
    EXPECT_EQ(text->text(), "");
    EXPECT_NEAR(SecondsUntilGone(5), 1.0, 2.0 / 60.0);
}

TEST_F(Toasts, ASecondToastWhileOneIsUpIsDroppedEvenAfterTheFirstHides) {
    toasts->ShowMessage("first");
    // Ten frames are far less than the one-second delay, so the first toast is still up when the
    // second is asked for.
    Frames(10);
    toasts->ShowMessage("second");
    EXPECT_EQ(toastPage->GetText(0)->text(), "first");
    Run(2);
    EXPECT_FALSE(Up());
    EXPECT_EQ(toastPage->GetText(0)->text(), "first") << "nothing queued the second one";
    // A single length line shows that the second call was dropped before its delay was logged.
    EXPECT_EQ(log.Count("ToastMessage Length:"), 1u);
}

TEST_F(Toasts, TheFirstTouchAnywhereEndsTheToastAndTheTimerWithIt) {
    toasts->ShowMessage(std::string(90, 'x'));  // 3 s unless touched
    Frames(5);
    engine().input().TouchDown(1, {500, 500});
    Frame();
    engine().input().TouchUp(1, {500, 500});
    Frame();
    EXPECT_FALSE(Up());
    Run(0.6);
    // The next toast is not ended by the first one's timer.
    toasts->ShowMessage("next");
    // Half a second is below the shortest delay, so this toast's own time cannot have run out yet.
    Run(0.5);
    EXPECT_TRUE(Up());
}

TEST_F(Toasts, NeverBlockTouchesAndSlideFromEnterToStay) {
    Frame();  // the canvas has been laid out to the screen
    toasts->ShowMessage("hello");
    EXPECT_FALSE(toastPage->CanvasBlocksRaycasts());
    // Long enough for the slide to settle, yet well within the one-second stay.
    Run(0.2);
    EXPECT_FALSE(toastPage->CanvasGroup()->blocksRaycasts());
    const float height = toastPage->PanelTransformForHeight()->rect().height;
    // stayY is a fraction of the panel's height, so the resting place scales with the screen
    // layout.
    EXPECT_NEAR(toastPage->content->anchoredPosition().y, height * toastPage->stayY, 0.5f);
    EXPECT_NEAR(toastPage->CanvasGroup()->alpha(), 1.0f, 1e-4f);
}

TEST_F(Toasts, TheBackKeySeesAnOpenToast) {
    EXPECT_FALSE(toasts->CanGoBack());
    toasts->ShowMessage("hi");
    EXPECT_TRUE(toasts->CanGoBack());
}

}  // namespace
