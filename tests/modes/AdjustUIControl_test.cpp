// The scale-and-rotate controls of the sticker handle: the slider's two modes with their texts
// and values, and the ring's open scale interval.
#include "support/EngineFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "modes/AdjustUIControl.h"
#include "modes/AdjustUIControlCircle.h"

#include <vector>

using namespace plyfold;

namespace {

// Builds the slider control on an inactive object, wires its parts and listeners, and then
// activates it, so the very first report is recorded too.
class AdjustUIControlTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = engine::GameObject::Create("Adjust");
        // The object stays inactive until the slider and text are assigned, because activation
        // already makes the control report a scale.
        go->SetActive(false);
        control = go->AddComponent<AdjustUIControl>();
        slider = engine::GameObject::Create("Slider")->AddComponent<engine::Slider>();
        text = engine::GameObject::Create("Value")->AddComponent<engine::Text>();
        control->valueSlider = slider;
        control->valueText = text;
        // Subscribed before activation; a later subscription would miss the starting report of 1.2
        // that the first test expects.
        scaleSub = control->onScale.Subscribe([this](float s) { scales.push_back(s); });
        rotateSub = control->onRotate.Subscribe([this](float r) { rotations.push_back(r); });
        go->SetActive(true);
        // Widens the limits to 0.1..5 after activation. This sends no further scale, which is why
        // the first test still finds a single report.
        control->Initialize(0.1f, 5.0f);
    }
    void TearDown() override {
        // The callbacks write into this fixture's vectors through the captured this, so they are
        // ended before the rest is torn down.
        scaleSub.Dispose();
        rotateSub.Dispose();
        EngineTest::TearDown();
    }

    AdjustUIControl* control = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* text = nullptr;
    std::vector<float> scales, rotations;
    engine::rx::Disposable scaleSub, rotateSub;
};

TEST_F(AdjustUIControlTest, TheControlStartsInScaleModeAtTheRememberedEnd) {
    EXPECT_TRUE(control->scaleMode);
    // Created with the base limits 0.8..1.2: the first report is the top of that range.
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_FLOAT_EQ(scales[0], 1.2f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(AdjustUIControlTest, TheSliderMiddleReadsAsPercentInScaleModeAndDegreesInRotationMode) {
    // Halfway between the limits: 0.1 + 0.5 * (5.0 - 0.1) = 2.55, shown as 255%.
    slider->set_value(0.5f);
    EXPECT_EQ(text->text(), "255%");
    EXPECT_FLOAT_EQ(scales.back(), 2.55f);

    control->ToggleMode();
    EXPECT_FALSE(control->scaleMode);
    // Rotation keeps its own position (1 at creation): 180 degrees.
    EXPECT_FLOAT_EQ(rotations.back(), 180.0f);
    // The rotation range is centred on zero: slider 1 is 180 degrees, 0.5 is 0 and 0 is -180.
    slider->set_value(0.5f);
    // The two escaped bytes are the degree sign in UTF-8.
    EXPECT_EQ(text->text(), "0\xC2\xB0");
    EXPECT_FLOAT_EQ(rotations.back(), 0.0f);
    slider->set_value(0.0f);
    EXPECT_EQ(text->text(), "-180\xC2\xB0");

    // Back in scale mode the slider returns to the scale position last used.
    control->ToggleMode();
    // The slider last stood at 0 in rotation mode, so 0.5 can come from nowhere but the remembered
    // scale position.
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_FLOAT_EQ(scales.back(), 2.55f);
}

TEST_F(AdjustUIControlTest, ResetForgetsTheRememberedPositionsButLeavesTheSlider) {
    // Moves the slider off 1 first, so that the remembered scale position has something to lose
    // when Reset puts both back to 1.
    slider->set_value(0.25f);
    control->Reset();
    EXPECT_FLOAT_EQ(control->lastScaleValue, 1.0f);
    EXPECT_FLOAT_EQ(control->lastRotateValue, 1.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
}

// Sets up the ring with an 80 by 80 handle resting 100 units straight above the centre. The drag
// tests measure turn and distance from that resting point.
class AdjustUIControlCircleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = engine::GameObject::Create("Ring");
        go->AddComponent<engine::RectTransform>();
        go->SetActive(false);
        ring = go->AddComponent<AdjustUIControlCircle>();
        auto* handleGo = engine::GameObject::Create("Handle");
        handleGo->transform().SetParent(&go->transform(), false);
        handle = handleGo->AddComponent<engine::RectTransform>();
        handle->set_anchoredPosition({0.0f, 100.0f});
        handle->set_sizeDelta({80.0f, 80.0f});
        ring->transformButtonArea = handle;
        go->SetActive(true);
        // The tests count the reports of a single drag, so these lists must still be empty when
        // the drag begins.
        scaleSub = ring->onScale.Subscribe([this](float s) { scales.push_back(s); });
        rotateSub = ring->onRotate.Subscribe([this](float r) { rotations.push_back(r); });
    }
    void TearDown() override {
        scaleSub.Dispose();
        rotateSub.Dispose();
        EngineTest::TearDown();
    }

    AdjustUIControlCircle* ring = nullptr;
    engine::RectTransform* handle = nullptr;
    std::vector<float> scales, rotations;
    engine::rx::Disposable scaleSub, rotateSub;
};

TEST_F(AdjustUIControlCircleTest, DraggingTurnsAndScalesAndLettingGoPutsTheHandleBack) {
    ring->OnBeginDrag({0.0f, 100.0f});
    // Beginning a drag enlarges the handle's area from 80 to 600 on each side; letting go must
    // restore both size and position.
    EXPECT_EQ(handle->sizeDelta(), glm::vec2(600.0f, 600.0f));
    // A quarter turn to the left and 100 units further out.
    ring->OnDrag({-200.0f, 0.0f});
    // The pointer goes from straight up to straight left, a turn of 90 degrees, and the reported
    // rotation is 180, not 90.
    ASSERT_EQ(rotations.size(), 1u);
    EXPECT_NEAR(rotations[0], 180.0f, 1e-3f);
    // The expected change is just 0.0002, so the tolerance of one millionth is needed to tell it
    // from no scaling at all.
    ASSERT_EQ(scales.size(), 1u);
    // m = 100 * 0.001 = 0.1; the ramp is 0.1 / 50 of the way: 1 + 0.1 * 0.002.
    EXPECT_NEAR(scales[0], 1.0002f, 1e-6f);

    ring->OnPointerUp();
    EXPECT_EQ(handle->anchoredPosition(), glm::vec2(0.0f, 100.0f));
    EXPECT_EQ(handle->sizeDelta(), glm::vec2(80.0f, 80.0f));
    EXPECT_FALSE(ring->dragging);
}

TEST_F(AdjustUIControlCircleTest, AStepThatWouldReachTheScaleLimitIsRefusedButStillTurns) {
    // The maximum equals the starting scale of 1, and the limits themselves are not allowed
    // values, so there is no room to grow.
    ring->Initialize(0.8f, 1.0f);
    ring->OnBeginDrag({0.0f, 100.0f});
    // Any outward step from 1 would reach or pass the maximum of the open interval.
    ring->OnDrag({0.0f, 300.0f});
    EXPECT_TRUE(scales.empty());
    // Both points lie straight above the centre, so the turn is zero degrees, yet one rotation is
    // still reported. A refused scale does not suppress it.
    EXPECT_EQ(rotations.size(), 1u);
    EXPECT_EQ(handle->anchoredPosition(), glm::vec2(0.0f, 100.0f));
    EXPECT_FLOAT_EQ(ring->lastScaleValue, 1.0f);
}

// Up is zero and left is positive. Right gives -90 rather than 270, so callers get a signed angle
// and not one counted around the full circle.
TEST(AdjustUIControlCircleAngles, SignedAnglesFromUpAreCounterClockwise) {
    EXPECT_NEAR(AdjustUIControlCircle::SignedAngleFromUp({0.0f, 1.0f}), 0.0f, 1e-4f);
    EXPECT_NEAR(AdjustUIControlCircle::SignedAngleFromUp({-1.0f, 0.0f}), 90.0f, 1e-4f);
    EXPECT_NEAR(AdjustUIControlCircle::SignedAngleFromUp({1.0f, 0.0f}), -90.0f, 1e-4f);
}

}  // namespace
