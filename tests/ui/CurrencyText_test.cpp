/*
 * Covers a label that counts towards a big-integer amount, and the animated value that reports its
 * progress frame by frame. In the first group an amount property is bound to the counter, and
 * frames are stepped until the count stops. In the second, a report callback gets the elapsed
 * share of the duration and a finish callback follows at the end. Both depend on frame length, and
 * some steps already run inside the call that starts them.
 */
#include "ui/UiToolkitFixture.h"

#include "engine/ui/Text.h"
#include "foundation/NumberUtil.h"
#include "ui/AnimatedValue.h"
#include "ui/CurrencyTextBigInteger.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace plyfold;
using engine::BigInteger;
using ui_toolkit_testing::UiToolkitTest;

namespace {

class CurrencyTextTest : public UiToolkitTest {
protected:
    void SetUp() override {
        UiToolkitTest::SetUp();
        auto* go = MakeObject("coins");
        go->AddComponent<engine::RectTransform>();
        label = go->AddComponent<engine::Text>();
        counter = go->AddComponent<CurrencyTextBigInteger>();
        counter->text = label;
        // Plain digits, so the label can be compared with the number itself.
        counter->useIdleGameFormatting = false;
    }
    void TearDown() override {
        // Ends the subscription before the base teardown, so the amount no longer reaches the
        // counter.
        binding.Dispose();
        UiToolkitTest::TearDown();
    }
    void Bind() { binding = counter->SubscribeToReactiveProperty(amount); }
    // Frames until the count stops (at most `limit`), answering how many it took.
    int FramesUntilDone(int limit = 600) {
        // The limit keeps a count that never ends from hanging the test; the checks that follow
        // would then fail.
        int n = 0;
        while (counter->counting() && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }

    engine::Text* label = nullptr;
    CurrencyTextBigInteger* counter = nullptr;
    engine::rx::ReactiveProperty<BigInteger> amount{BigInteger(0)};
    engine::rx::Disposable binding;
};

TEST_F(CurrencyTextTest, BindingShowsTheAmountAtOnceThenCountsUpOverASecond) {
    // Set before binding, so the label shows 5000 straight away. The count then starts from 0,
    // which is why the value after one frame lies between the two.
    amount.SetValue(5000);
    Bind();
    EXPECT_EQ(label->text(), "5000");
    Frame();
    BigInteger early = counter->displayingValue();
    EXPECT_GT(early, BigInteger(0));
    EXPECT_LT(early, BigInteger(5000));
    int frames = FramesUntilDone();
    // One second at 60 frames, with a margin of 3 for the frames at either end.
    EXPECT_NEAR(frames, 60, 3);
    EXPECT_EQ(label->text(), "5000");
}

TEST_F(CurrencyTextTest, CountsStopExactlyOnTheirTargetAndSmallStepsTakeOneUnitAFrame) {
    amount.SetValue(100);
    Bind();
    FramesUntilDone();
    amount.SetValue(40);
    FramesUntilDone();
    EXPECT_EQ(label->text(), "40");

    // Three units spread over a second are less than one per frame, so the step is raised to one:
    // 41, 42, 43.
    amount.SetValue(43);
    EXPECT_EQ(label->text(), "41") << "the first step runs at once";
    Frame();
    EXPECT_EQ(label->text(), "42");
    Frame();
    EXPECT_EQ(label->text(), "43");
    // The counter may still be marked as counting when the target is reached, so only counting
    // with another value on display is an error.
    EXPECT_FALSE(counter->counting() && counter->displayingValue() != BigInteger(43));
}

TEST_F(CurrencyTextTest, ZeroDurationShowsTheTargetAtOnceInsteadOfFailing) {
    for (float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        counter->lerpDuration = duration;
        // Puts the amount back to 0 while nothing is bound; from the second round on it would
        // otherwise already be 12345.
        amount.SetValue(0);
        Bind();
        amount.SetValue(12345);
        EXPECT_EQ(label->text(), "12345") << duration;
        EXPECT_EQ(counter->displayingValue(), BigInteger(12345));
        // Dividing by such a duration would give an infinite or NaN fraction, which cannot become
        // a big integer.
        EXPECT_FALSE(log.Contains("Scalar is NaN or infinite"));
        binding.Dispose();
    }
}

TEST_F(CurrencyTextTest, NegativeAmountsCountToZeroAndIdleFormattingShortensBigOnes) {
    counter->useIdleGameFormatting = true;
    amount.SetValue(-50);
    Bind();
    FramesUntilDone();
    EXPECT_EQ(counter->displayingValue(), BigInteger(0));

    // Without a count, the label shows the new amount at once. The expected text comes from the
    // same formatter, so the test does not fix its spelling.
    counter->lerpDuration = 0;
    amount.SetValue(BigInteger(1234567));
    EXPECT_EQ(label->text(), NumberUtil::ToFriendlyString(BigInteger(1234567), "0"));
}

TEST_F(CurrencyTextTest, DisabledLabelPreparesButDoesNotCountAndShowsTheAmountWhenEnabled) {
    Bind();
    counter->set_enabled(false);
    amount.SetValue(700);
    Frames(5);
    EXPECT_FALSE(counter->counting());
    counter->set_enabled(true);
    // Enabling shows the amount that came in meanwhile, with no frame between and no count up from
    // 0.
    EXPECT_EQ(label->text(), "700");
}

class AnimatedValueTest : public UiToolkitTest {
protected:
    void SetUp() override {
        UiToolkitTest::SetUp();
        owner = MakeObject("owner")->AddComponent<engine::RectTransform>();
    }
    engine::RectTransform* owner = nullptr;
};

TEST_F(AnimatedValueTest, ReportsFractionsThenFinishes) {
    std::vector<float> reports;
    int finished = 0;
    AnimatedValue anim(owner, [&](float t) { reports.push_back(t); }, [&] { ++finished; });
    // The first report includes the length of the last frame, so one of 0.1 s is run beforehand.
    Frame(0.1);
    anim.StartAnimatingValue(0.3f);
    ASSERT_EQ(reports.size(), 1u) << "the first report comes at once";
    // 0.5 s is more than the 0.3 s asked for. The last report is elapsed time over duration and
    // may pass 1, so a callback that needs 0 to 1 must clamp it.
    Frames(5, 0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_GT(reports.back(), 1.0f) << "not clamped";
}

TEST_F(AnimatedValueTest, ZeroDurationReportsOneOnceAndRestartDropsTheOldFinish) {
    std::vector<float> reports;
    int finished = 0;
    AnimatedValue anim(owner, [&](float t) { reports.push_back(t); }, [&] { ++finished; });
    Frame(0.1);
    anim.StartAnimatingValue(0.0f);
    Frame(0.1);
    // No fraction is computed for a zero duration: a single report of 1, then the finish.
    EXPECT_EQ(reports, (std::vector<float>{1.0f}));
    EXPECT_EQ(finished, 1);

    anim.StartAnimatingValue(1.0f);
    Frames(3, 0.1);
    // Restarts 0.3 s into a one-second run; only the new run may add to the finish count.
    anim.StartAnimatingValue(0.2f);
    Frames(5, 0.1);
    EXPECT_EQ(finished, 2);
}

TEST_F(AnimatedValueTest, UnscaledStepsAreCappedAndInactiveOwnersRunNothing) {
    std::vector<float> reports;
    AnimatedValue anim(owner, [&](float t) { reports.push_back(t); }, nullptr, true);
    Frame(0.5);
    anim.StartAnimatingValue(1.0f);
    // The last frame took 0.5 s, but an unscaled step counts for at most 0.1 s, so the share of
    // one second is 0.1.
    EXPECT_FLOAT_EQ(reports.back(), 0.1f);

    owner->gameObject()->SetActive(false);
    reports.clear();
    // With the owner inactive, even the immediate first report is left out.
    anim.StartAnimatingValue(1.0f);
    Frames(3);
    EXPECT_TRUE(reports.empty());
}

TEST_F(AnimatedValueTest, FailingFinishIsLogged) {
    // The report callback may be empty. The finish callback throws, and the error must end in the
    // log instead of breaking out of the frame.
    AnimatedValue anim(owner, nullptr, [] { throw std::runtime_error("finish failed"); });
    anim.StartAnimatingValue(0.05f);
    Frames(5);
    EXPECT_TRUE(log.Contains("finish failed", engine::LogLevel::Error));
}

}  // namespace
