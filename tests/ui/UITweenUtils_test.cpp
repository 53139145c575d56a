/*
 * Checks the ready-made UI tweens by running them on the manual clock and reading scale, alpha,
 * position or text at chosen moments. Some tests read a value straight after the call, before a
 * frame has run, because the start value must be visible at once. The others stop inside a tween
 * and again just past its end, so that both the way there and the exact final value are covered.
 * Callbacks write to local variables, so their tweens have to finish before the test does.
 */
#include "ui/UiToolkitFixture.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/TweenSettings.h"
#include "ui/UITweenUtils.h"
#include "ui/ViewPanel.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace plyfold;
using ui_toolkit_testing::UiToolkitTest;

namespace {

class UITweenUtilsTest : public UiToolkitTest {
protected:
    ViewPanel* MakePanel() {
        auto* go = MakeObject("panel");
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<ViewPanel>();
    }
};

TEST_F(UITweenUtilsTest, PanelDefaultsAreHalfSecondOutBackScaleAndOutQuadFade) {
    EXPECT_FLOAT_EQ(TweenSettings::DefaultPanelScaleDuration, 0.5f);
    EXPECT_EQ(TweenSettings::DefaultPanelScaleEaseType, engine::Ease::OutBack);
    EXPECT_FLOAT_EQ(TweenSettings::DefaultFadeInOutDuration, 0.5f);
    EXPECT_EQ(TweenSettings::DefaultFadeInOutEaseType, engine::Ease::OutQuad);
}

TEST_F(UITweenUtilsTest, ScaleShowTweenOvershootsAndSettlesAtOneAfterHalfASecond) {
    auto* panel = MakePanel();
    auto t = UITweenUtils::CreateViewPanelShowTween(*panel, UITweenUtils::PanelTweenType::Scale);
    ASSERT_TRUE(t.valid());
    EXPECT_DOUBLE_EQ(t.Duration(), 0.5);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0.0f) << "the from value is shown at once";
    // The overshoot lasts for a few frames only, so the largest scale is kept while 40 frames
    // (about 0.67 s) carry the 0.5 s tween past its end.
    float peak = 0;
    for (int i = 0; i < 40; ++i) {
        Frame(1.0 / 60.0);
        peak = std::max(peak, panel->transform().localScale().x);
    }
    EXPECT_GT(peak, 1.0f) << "out-back overshoots";
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1.0f);
}

TEST_F(UITweenUtilsTest, FadeShowTweenRisesQuicklyThenSlows) {
    auto* panel = MakePanel();
    auto t = UITweenUtils::CreateViewPanelShowTween(*panel, UITweenUtils::PanelTweenType::Fade);
    // MakePanel does not ask for a group itself, so this also checks that the panel has one to
    // fade once the call returns.
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    Frame(0.0);  // the tween starts on the next frame
    Frame(0.25);
    // Out-quad is 1 - (1 - t)^2, which gives 1 - 0.25 = 0.75 at t = 0.5.
    EXPECT_NEAR(group->alpha(), 0.75f, 0.02f) << "out-quad at half time";
    Frame(0.25);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

    // A customized tween has no ready-made form here, so the returned handle is invalid and
    // callers must check it before use.
    EXPECT_FALSE(UITweenUtils::CreateViewPanelShowTween(*panel, UITweenUtils::PanelTweenType::CustomizeTween).valid());
}

TEST_F(UITweenUtilsTest, ButtonTweensRunTheirCallbackSafely) {
    auto* go = MakeObject("button");
    int calls = 0;
    UITweenUtils::CreateButtonDownTween(go->transform(), [&] {
        ++calls;
        // An exception from a listener must end up in the log as an error. It may neither escape
        // into the frame loop nor keep the scale from reaching 0.9.
        throw std::runtime_error("listener failed");
    });
    Advance(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 0.9f);
    EXPECT_TRUE(log.Contains("listener failed", engine::LogLevel::Error));

    // The callback is optional: null is accepted and the button still returns to full size.
    UITweenUtils::CreateButtonUpTween(go->transform(), nullptr);
    Advance(0.1);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.0f);
}

TEST_F(UITweenUtilsTest, NumberTextStopsWritingOnceItsLabelIsDestroyed) {
    auto* go = MakeObject("label");
    go->AddComponent<engine::RectTransform>();
    auto* text = go->AddComponent<engine::Text>();
    UITweenUtils::PlayNumTextChange(*text, 0, 100, "{0:0}", 1.0f);
    Advance(1.1);
    EXPECT_EQ(text->text(), "100");

    std::vector<float> values;
    auto t = UITweenUtils::PlayNumTextChange(*text, 0, 10, "", 1.0f);
    Advance(0.5);
    // The label goes halfway through the one-second count. The tween must notice this and end, not
    // write to a destroyed component.
    engine::World::Current().Destroy(go);
    Advance(1.0);  // no failure after the label has gone
    EXPECT_FALSE(t.IsActive());
}

TEST_F(UITweenUtilsTest, BouncingEndsAtExactlyOneAndFlipEndsMirrored) {
    auto* icon = MakeObject("icon");
    int loops = 0;
    UITweenUtils::PlayBouncingIconTween(1.37f, icon->transform(), 3, 0.6f, [&] { ++loops; });
    Advance(0.1);
    EXPECT_GT(icon->transform().localScale().x, 1.1f);
    // The clock now stands at 1.1 s with three loops done, so 0.6 s is not the length of one loop;
    // three of those would need 1.8 s.
    Advance(1.0);
    EXPECT_EQ(loops, 3);
    // Compared exactly, not within a tolerance, so that repeated bounces cannot leave a small
    // error in the scale.
    EXPECT_EQ(icon->transform().localScale(), glm::vec3(1));

    // A start scale of 2 shows that the flip negates the current x, giving -2, and does not go to
    // a fixed -1.
    icon->transform().set_localScale({2, 1, 1});
    bool halfway = false, ended = false;
    UITweenUtils::PlayFlipAnimation(icon->transform(), 0.4f, [&] { halfway = true; }, [&] { ended = true; });
    Advance(0.5);
    EXPECT_TRUE(halfway);
    EXPECT_TRUE(ended);
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, -2.0f);
}

TEST_F(UITweenUtilsTest, SwitchFoldsOneAwayThenTheOtherInAndDelayedCallWaits) {
    auto* a = MakeObject("a");
    auto* b = MakeObject("b");
    // The second object starts folded flat, since the switch unfolds it from y = 0 to 1.
    b->transform().set_localScale({1, 0, 1});
    bool done = false;
    UITweenUtils::Switch(a->transform(), b->transform(), 0.2f, 0.2f, [&] { done = true; });
    // Just past the first 0.2 s: the first object is flat and the second has barely begun. The two
    // halves run one after the other, so the whole takes 0.4 s.
    Advance(0.21);
    EXPECT_FLOAT_EQ(a->transform().localScale().y, 0.0f);
    EXPECT_LT(b->transform().localScale().y, 0.2f);
    Advance(0.25);
    EXPECT_FLOAT_EQ(b->transform().localScale().y, 1.0f);
    EXPECT_TRUE(done);

    int called = 0;
    UITweenUtils::DelayedCall(0.5f, [&] { ++called; });
    Advance(0.4);
    EXPECT_EQ(called, 0);
    Advance(0.2);
    EXPECT_EQ(called, 1);
}

TEST_F(UITweenUtilsTest, AnchorXRunsOnRealTimeWhileAnchorYFollowsTheTimeScale) {
    auto* go = MakeObject("mover");
    auto* rect = go->AddComponent<engine::RectTransform>();
    // Scaled time stands still at 0, so just the tween that ignores the scale can move: x reaches
    // 100 while y stays at 0.
    engine::Time::set_timeScale(0);
    bool doneX = false;
    UITweenUtils::MoveAnchorPosX(*rect, 100, 0.2f, [&] { doneX = true; });
    UITweenUtils::MoveAnchorPosY(*rect, 50, 0.2f);
    Advance(0.3);
    // The scale is set through a static call and not on an object of this test, so it is put back
    // before the checks.
    engine::Time::set_timeScale(1);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 100);
    EXPECT_TRUE(doneX);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0);
}

TEST_F(UITweenUtilsTest, LocalRotateTurnsTheWholeWayPast360) {
    auto* go = MakeObject("spinner");
    UITweenUtils::LocalRotate(go->transform(), 720, 1.0f);
    float most = 0;
    float last = 0;
    float turned = 0;
    for (int i = 0; i < 70; ++i) {
        Frame(1.0 / 60.0);
        float z = go->transform().localEulerAngles().z;
        float step = z - last;
        // The angle wraps at 360, so a step from 348 to 0 reads as -348; adding 360 gives the true
        // 12 degrees. Summing the steps tells two whole turns from no turn at all.
        if (step < -180) step += 360;
        turned += step;
        last = z;
        most = std::max(most, turned);
    }
    EXPECT_NEAR(most, 720, 1.0f);
}

TEST_F(UITweenUtilsTest, PunchResetsTheIconAndConsumeFloatsUpAndFades) {
    auto* icon = MakeObject("icon");
    icon->transform().set_localScale({3, 3, 3});
    UITweenUtils::PlayPunchIconTween(0.3f, icon->transform(), 0.5f);
    // The odd scale of 3 is replaced by 1 before the first frame, so a punch cut short earlier
    // cannot add up with the next one.
    EXPECT_EQ(icon->transform().localScale(), glm::vec3(1));
    Advance(0.6);
    EXPECT_NEAR(icon->transform().localScale().x, 1.0f, 1e-4f);

    auto* floating = MakeObject("plus");
    auto* group = floating->AddComponent<engine::CanvasGroup>();
    UITweenUtils::PlayConsumeChangeValueTween(*group, 0, 100, 1.0f);
    // Not yet halfway, the group is still close to opaque although it has already risen by more
    // than 30; the fade out comes later.
    Advance(0.45);
    EXPECT_NEAR(group->alpha(), 1.0f, 0.05f);
    EXPECT_GT(floating->transform().localPosition().y, 30.0f);
    Advance(0.6);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(floating->transform().localPosition().y, 100.0f);
}

TEST_F(UITweenUtilsTest, FadeToNewTextSwapsTheTextWhileInvisible) {
    auto* go = MakeObject("label");
    go->AddComponent<engine::RectTransform>();
    auto* text = go->AddComponent<engine::Text>();
    text->set_text("old");
    // The 0.4 s cover both fades. At 0.1 s the old text is fading out, at 0.3 s the new one is
    // fading in, and by 0.5 s it is opaque.
    UITweenUtils::DoFadeToNewText(*text, "new", 0.4f);
    Advance(0.1);
    EXPECT_EQ(text->text(), "old");
    EXPECT_LT(text->color().a, 1.0f);
    Advance(0.2);
    EXPECT_EQ(text->text(), "new");
    Advance(0.2);
    EXPECT_FLOAT_EQ(text->color().a, 1.0f);
}

}  // namespace
