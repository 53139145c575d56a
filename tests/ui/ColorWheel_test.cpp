// The colour wheel: hue, saturation and value to colours and back, picking from a pointer over the
// wheel, and the opaque colour it tells after each change.
#include "ui/UiToolkitFixture.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "ui/ColorWheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using plyfold::ColorWheel;
using ui_toolkit_testing::UiToolkitTest;

namespace {

// Channels get a tolerance of 1e-5 because they come out of float arithmetic. Alpha has no
// argument: it must be 1, so each caller also checks that the colour is opaque.
void ExpectColor(const engine::Color& c, float r, float g, float b) {
    EXPECT_NEAR(c.r, r, 1e-5f);
    EXPECT_NEAR(c.g, g, 1e-5f);
    EXPECT_NEAR(c.b, b, 1e-5f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
}

TEST(ColorWheelMaths, HueSaturationAndValueGiveTheExpectedColours) {
    struct Case {
        glm::vec3 hsv;
        float r, g, b;
    };
    // Hue is a fraction of a full turn, so the thirds give red, green and blue and the odd sixths
    // the mixtures between them, such as 1/6 for yellow. With saturation 0 the hue drops out: hue
    // 0.7 at value 0.25 is plain 0.25 grey.
    const std::vector<Case> cases{
        {{0.0f, 1.0f, 1.0f}, 1, 0, 0},           {{1.0f / 3.0f, 1.0f, 1.0f}, 0, 1, 0},
        {{2.0f / 3.0f, 1.0f, 1.0f}, 0, 0, 1},    {{1.0f / 6.0f, 1.0f, 1.0f}, 1, 1, 0},
        {{0.5f, 1.0f, 1.0f}, 0, 1, 1},           {{5.0f / 6.0f, 1.0f, 1.0f}, 1, 0, 1},
        {{0.0f, 0.0f, 1.0f}, 1, 1, 1},           {{0.7f, 0.0f, 0.25f}, 0.25f, 0.25f, 0.25f},
        {{0.0f, 0.5f, 1.0f}, 1, 0.5f, 0.5f},     {{0.0f, 1.0f, 0.5f}, 0.5f, 0, 0},
        // A hue of 1 is the same red as 0; out-of-range saturation and value are held to 0..1.
        {{1.0f, 1.0f, 1.0f}, 1, 0, 0},           {{0.0f, 2.0f, -1.0f}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Names the failing row, since a failure inside ExpectColor would otherwise point only at
        // the helper's own lines.
        SCOPED_TRACE(testing::Message() << c.hsv.x << "," << c.hsv.y << "," << c.hsv.z);
        ExpectColor(ColorWheel::HsvToColor(c.hsv), c.r, c.g, c.b);
    }
}

TEST(ColorWheelMaths, ColoursComeBackThroughHueSaturationAndValue) {
    // The ranges leave out inputs that cannot come back: hue 1 is the same red as hue 0,
    // saturation 0 is a grey without hue, and value 0 is black whatever the other two are.
    for (float h = 0.0f; h < 1.0f; h += 0.05f)
        for (float s : {0.1f, 0.5f, 1.0f})
            for (float v : {0.2f, 0.75f, 1.0f}) {
                const glm::vec3 back = ColorWheel::ColorToHsv(ColorWheel::HsvToColor({h, s, v}));
                EXPECT_NEAR(back.x, h, 1e-4f) << h << " " << s << " " << v;
                EXPECT_NEAR(back.y, s, 1e-4f);
                EXPECT_NEAR(back.z, v, 1e-4f);
            }
    // Greys have no hue.
    const glm::vec3 grey = ColorWheel::ColorToHsv({0.4f, 0.4f, 0.4f, 1});
    EXPECT_FLOAT_EQ(grey.x, 0.0f);
    EXPECT_FLOAT_EQ(grey.y, 0.0f);
    EXPECT_FLOAT_EQ(grey.z, 0.4f);
}

TEST(ColorWheelMaths, ThePointerPositionPicksHueByAngleAndSaturationByDistance) {
    struct Case {
        glm::vec2 offset;
        float hue, saturation;
    };
    const float r = 100.0f;
    // Offsets are from the wheel's centre and the angle runs from the positive x axis towards
    // positive y. {0, 50} is a quarter turn at half the radius, so 0.25 and 0.5; {60, 60} lies
    // 84.8528 out, so 0.848528; {300, 0} is beyond the rim and held to 1.
    const std::vector<Case> cases{
        {{100, 0}, 0.0f, 1.0f},     {{0, 50}, 0.25f, 0.5f},  {{-25, 0}, 0.5f, 0.25f},
        {{0, -100}, 0.75f, 1.0f},   {{0, 0}, 0.0f, 0.0f},    {{300, 0}, 0.0f, 1.0f},
        {{60, 60}, 0.125f, 0.848528f},
        // Just below the positive x axis is the top of the hue range, never below 0.
        {{100, -0.001f}, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        const glm::vec2 picked = ColorWheel::PickAt(c.offset, r);
        EXPECT_NEAR(picked.x, c.hue, 1e-4f);
        // The tolerance above would accept a hue of exactly 1 or slightly below 0, so the
        // half-open range 0 to 1 is checked apart. For {100, -0.001} the hue is about 0.9999984.
        EXPECT_GE(picked.x, 0.0f);
        EXPECT_LT(picked.x, 1.0f);
        EXPECT_NEAR(picked.y, c.saturation, 1e-4f);
        // The marker goes back where the pointer was, inside the wheel.
        if (c.saturation < 1.0f) {
            // Rows at saturation 1 are left out because the distance may have been cut there:
            // {300, 0} would come back as {100, 0}.
            const glm::vec2 at = ColorWheel::PositionOf(picked.x, picked.y, r);
            EXPECT_NEAR(at.x, c.offset.x, 1e-2f);
            EXPECT_NEAR(at.y, c.offset.y, 1e-2f);
        }
    }
    // A wheel without size picks nothing.
    EXPECT_EQ(ColorWheel::PickAt({10, 10}, 0.0f), glm::vec2(0.0f));
}

class ColorWheelTest : public UiToolkitTest {
protected:
    void SetUp() override {
        UiToolkitTest::SetUp();
        auto* rect = MakeRect("Wheel");
        rect->set_sizeDelta({200, 200});
        wheel = rect->gameObject()->AddComponent<ColorWheel>();
        // The handler captures the fixture, so its token is kept for taking it off in TearDown.
        token = wheel->onColorChanged.Add([this](const engine::Color& c) { told.push_back(c); });
    }
    void TearDown() override {
        // Done before the base teardown, while the wheel can still be reached through the pointer.
        wheel->onColorChanged.Remove(token);
        UiToolkitTest::TearDown();
    }
    // Calls the handler directly, without an event system; the position is the one field the test
    // fills in.
    void Press(glm::vec2 at) {
        engine::PointerEventData e;
        e.position = at;
        wheel->OnPointerDown(e);
    }

    // Not owned here: the component belongs to the game object made in SetUp.
    ColorWheel* wheel = nullptr;
    engine::Event<const engine::Color&>::Token token = 0;
    std::vector<engine::Color> told;
};

TEST_F(ColorWheelTest, SettingAColourKeepsItsHueSaturationAndValueAndTellsItOpaque) {
    // The largest channel, 0.5, is the value; (0.5 - 0.25) / 0.5 gives saturation 0.5; green and
    // blue are equal below red, so the hue is 0. The alpha of 0.3 is not passed on.
    wheel->SetColor({0.5f, 0.25f, 0.25f, 0.3f});
    EXPECT_NEAR(wheel->hue, 0.0f, 1e-5f);
    EXPECT_NEAR(wheel->saturation, 0.5f, 1e-5f);
    EXPECT_NEAR(wheel->value, 0.5f, 1e-5f);
    ASSERT_EQ(told.size(), 1u);
    ExpectColor(told[0], 0.5f, 0.25f, 0.25f);

    // The fields can be written directly, and UpdateColor then tells the result. Hue 0 and
    // saturation 0.5 at full value give (1, 0.5, 0.5).
    wheel->value = 1.0f;
    wheel->UpdateColor();
    ASSERT_EQ(told.size(), 2u);
    ExpectColor(told[1], 1.0f, 0.5f, 0.5f);
}

TEST_F(ColorWheelTest, APressOnTheWheelPicksHueAndSaturationAndKeepsTheValue) {
    wheel->value = 0.5f;
    // The wheel is centred on its object; its radius is half its side.
    Press({0, 100});
    EXPECT_NEAR(wheel->hue, 0.25f, 1e-4f);
    EXPECT_NEAR(wheel->saturation, 1.0f, 1e-4f);
    ASSERT_EQ(told.size(), 1u);
    // Hue 0.25 lies midway between yellow at 1/6 and green at 1/3, so red is half of green: 0.25
    // against the value of 0.5.
    ExpectColor(told[0], ColorWheel::HsvToColor({0.25f, 1.0f, 0.5f}).r, 0.5f, 0.0f);

    engine::PointerEventData drag;
    // Half a turn round and half the radius of 100 out, hence 0.5 for both hue and saturation.
    drag.position = {-50, 0};
    wheel->OnDrag(drag);
    EXPECT_NEAR(wheel->hue, 0.5f, 1e-4f);
    EXPECT_NEAR(wheel->saturation, 0.5f, 1e-4f);
    EXPECT_EQ(told.size(), 2u);

    // Off, the wheel ignores touches.
    wheel->interactable = false;
    // This point would pick hue 0, so an unchanged hue of 0.5 and an unchanged count show that the
    // press was dropped.
    Press({100, 0});
    EXPECT_NEAR(wheel->hue, 0.5f, 1e-4f);
    EXPECT_EQ(told.size(), 2u);
}

}  // namespace
