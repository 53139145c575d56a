/*
 * Pins the easing functions and the keyframe curve to values that can be worked out by hand.
 * Easing is checked at inner points, at and beyond both ends, and through its names;
 * AnimationCurve is checked inside its segments, outside its keys and with no keys at all.
 */
#include "engine/tween/Ease.h"
#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {
struct EasePoint {
    Ease ease;
    float t;
    float expected;
};
}  // namespace

TEST(EaseTest, CurvesHaveTheirStandardValuesAtKnownPoints) {
    const float pi = 3.14159265f;
    // In and Out forms mirror each other: at 0.5 InQuad's 0.25 and OutQuad's 0.75 add up to 1.
    // InOut forms are sampled at 0.25 because symmetry puts them at 0.5 in the middle, whatever
    // their shape.
    const EasePoint points[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(pi / 4)},
        {Ease::OutSine, 0.5f, std::sin(pi / 4)},
        {Ease::InOutSine, 0.25f, (1.0f - std::cos(pi / 4)) / 2},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::Unset, 0.5f, 0.75f},  // the default ease, OutQuad
    };
    for (const auto& p : points)
        EXPECT_NEAR(Easing::Evaluate(p.ease, p.t), p.expected, 1e-4f)
            << Enum::GetName(p.ease) << " at " << p.t;
}

// The ends must be exact, which a formula alone may not give: 2^(10(t - 1)), the usual InExpo, is
// about 0.001 at t = 0.
TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (Ease e : Enum::Values<Ease>()) {
        SCOPED_TRACE(Enum::GetName(e));
        EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1.0f);
    }
}

TEST(EaseTest, ContentNamesParseExactly) {
    for (Ease e : Enum::Values<Ease>()) EXPECT_EQ(Easing::Parse(Enum::GetName(e)), e);
    EXPECT_EQ(Easing::Parse("OutBack"), Ease::OutBack);
    EXPECT_EQ(Easing::Parse("InOutSine"), Ease::InOutSine);
    // Names are case-sensitive, and an unknown one gives an empty optional, not a default ease.
    EXPECT_FALSE(Easing::Parse("outback").has_value());
    EXPECT_FALSE(Easing::Parse("Flash").has_value());
    EXPECT_FALSE(Easing::Parse("").has_value());
}

TEST(AnimationCurveTest, HermiteSegmentsFlatEndsAndSteps) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_NEAR(line.Evaluate(0.25f), 0.25f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(0.8f), 0.8f, 1e-6f);

    // Flat tangents make a smooth step: half way at the middle, slow at both ends.
    AnimationCurve smooth({{1, 10, 0, 0}, {0, 0, 0, 0}});  // keys out of order are sorted
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 5.0f);
    // With flat tangents the segment reduces to 3t² - 2t³, which is 0.15625 at a quarter, so the
    // value is 1.5625.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 10.0f * (3 * 0.0625f - 2 * 0.015625f), 1e-5f);
    // Outside its keys the curve holds the nearest end value.
    EXPECT_FLOAT_EQ(smooth.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(2.0f), 10.0f);

    // A key is time, value, incoming tangent and outgoing tangent. Infinite tangents hold the left
    // key's value until the right key's time is reached.
    AnimationCurve step({{0, 1, 0, INFINITY}, {1, 3, INFINITY, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 3.0f);

    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}
