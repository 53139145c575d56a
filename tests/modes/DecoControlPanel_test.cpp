// The placement control's slider: its texts and values in each mode, the heading it opens at,
// and the memory of each mode's position.
#include "ModesFixture.h"
#include "support/EngineFixture.h"

#include "app/GameTypeRegistry.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "modes/DecoControlPanel.h"
#include "ui/DragUIControl.h"

#include <cmath>

using namespace plyfold;

namespace {

// Builds the panel by hand with a slider, a text and five buttons, and records what its two
// streams raise in rotated and scaled.
class DecoControlPanelTest : public modes_testing::ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        auto* viewObject = MakeObject("DecorationView", registryObject);
        panel = MakePanel<DecoControlPanel>("DecoControlPanel", viewObject);
        auto* sliderObject = MakeObject("Slider", panel->gameObject());
        sliderObject->AddComponent<engine::RectTransform>();
        panel->valueSlider = sliderObject->AddComponent<engine::Slider>();
        panel->valueText = AddText(panel->gameObject(), "Value");
        // The buttons' places in the list are their meaning: the tests use index 1 for confirm and
        // 2 for putting away.
        for (int i = 0; i < 5; ++i) {
            auto* buttonObject = MakeObject("Button" + std::to_string(i), panel->gameObject());
            buttonObject->AddComponent<engine::RectTransform>();
            buttonObject->AddComponent<engine::Image>();
            panel->panelButtons.emplace_back(buttonObject->AddComponent<engine::Button>());
        }
        panel->Initialize();
        // The subscriptions are kept in members so that they last for the whole test.
        rotations = panel->OnRotateAsObservable().Subscribe([this](float d) { rotated.push_back(d); });
        scales = panel->OnScaleAsObservable().Subscribe([this](float s) { scaled.push_back(s); });
    }
    std::string Text() const { return panel->valueText->text(); }

    DecoControlPanel* panel = nullptr;
    std::vector<float> rotated, scaled;
    engine::rx::Disposable rotations, scales;
};

TEST_F(DecoControlPanelTest, TheSliderShowsAndRaisesTheValueOfItsMode) {
    struct Case {
        bool scale;
        float slider;
        const char* text;
        float value;
    };
    // Scale runs from 0.8 to 1.2 and rotation from -180 to 180 degrees. A slider at 0.25 gives
    // -180 + 0.25 * 360 = -90, and 1.5 is held at the top of the range. At 0.0001 the text is
    // rounded to -180 but the raised value stays -179.964.
    const std::vector<Case> cases = {
        {true, 0.0f, "80%", 0.8f},      {true, 1.0f, "120%", 1.2f},   {true, 0.5f, "100%", 1.0f},
        {true, 1.5f, "120%", 1.2f},     {false, 0.0f, "-180\u00B0", -180.0f}, {false, 1.0f, "180\u00B0", 180.0f},
        {false, 0.25f, "-90\u00B0", -90.0f}, {false, 0.0001f, "-180\u00B0", -179.964f},
    };
    for (const Case& c : cases) {
        panel->scaleMode = c.scale;
        // Both lists are emptied for each case, so the count of one below belongs to this slider
        // change alone.
        rotated.clear();
        scaled.clear();
        panel->OnSliderValueChanged(c.slider);
        EXPECT_EQ(Text(), c.text) << c.slider;
        const std::vector<float>& raised = c.scale ? scaled : rotated;
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_NEAR(raised.front(), c.value, 1e-3) << c.slider;
        EXPECT_TRUE((c.scale ? rotated : scaled).empty()) << "only the mode's own stream hears it";
    }
}

TEST_F(DecoControlPanelTest, SetupOpensAtTheHeadingAndScaleOfTheDecoration) {
    struct Case {
        float heading;
        float slider;
    };
    // Headings are first brought into the range from -180 to 180: 270 becomes -90, and (-90 + 180)
    // / 360 = 0.25. 720 becomes 0 and sits in the middle, while 180 stays at the upper end instead
    // of turning into -180.
    for (const Case& c : std::vector<Case>{{270.0f, 0.25f}, {90.0f, 0.75f}, {-90.0f, 0.25f}, {720.0f, 0.5f}, {180.0f, 1.0f}}) {
        panel->Setup(false, 1.1f, c.heading);
        EXPECT_NEAR(panel->valueSlider->value(), c.slider, 1e-5) << c.heading;
        EXPECT_NEAR(panel->lastRotateValue, c.slider, 1e-5) << c.heading;
        // Scale 1.1 lies at (1.1 - 0.8) / 0.4 = 0.75 of its range. Setup fills both remembered
        // positions, although only the rotation is on the slider.
        EXPECT_NEAR(panel->lastScaleValue, 0.75f, 1e-5);
        EXPECT_FALSE(panel->scaleMode);
    }
    // The first argument marks a new copy. Scale 5 is beyond the range, so its position stops at
    // 1.
    panel->Setup(true, 5.0f, 0.0f);
    EXPECT_FALSE(panel->panelButtons[2]->interactable()) << "a new copy cannot be put away";
    EXPECT_FLOAT_EQ(panel->lastScaleValue, 1.0f) << "clamped";
    // A second Setup for an existing copy has to enable the button again, since the panel is
    // reused.
    panel->Setup(false, 1.0f, 0.0f);
    EXPECT_TRUE(panel->panelButtons[2]->interactable());
    panel->SetConfirmActive(false);
    EXPECT_FALSE(panel->panelButtons[1]->interactable());
}

TEST_F(DecoControlPanelTest, TogglingKeepsEachModesPositionAndReappliesIt) {
    panel->Setup(false, 1.2f, 270.0f);  // rotate 0.25, scale 1.0
    // Anything raised during Setup is dropped, so the lists hold only what the toggles and the
    // drag cause.
    rotated.clear();
    scaled.clear();
    // Switching to scale moves the slider to the remembered 1.0 and raises 1.2 again.
    ASSERT_TRUE(panel->OnPanelButtonClick(static_cast<int>(DecoControlPanel::ButtonIndex::RotateScale)));
    EXPECT_TRUE(panel->scaleMode);
    EXPECT_FLOAT_EQ(panel->valueSlider->value(), 1.0f);
    EXPECT_EQ(Text(), "120%");
    panel->valueSlider->set_value(0.5f);  // the player drags the slider
    EXPECT_EQ(Text(), "100%");
    // Waits out the debounce; a second click straight away would be ignored.
    Run(0.3);
    panel->OnPanelButtonClick(static_cast<int>(DecoControlPanel::ButtonIndex::RotateScale));
    EXPECT_FALSE(panel->scaleMode);
    EXPECT_FLOAT_EQ(panel->valueSlider->value(), 0.25f);
    EXPECT_EQ(Text(), "-90\u00B0");
    Run(0.3);
    panel->OnPanelButtonClick(static_cast<int>(DecoControlPanel::ButtonIndex::RotateScale));
    EXPECT_FLOAT_EQ(panel->valueSlider->value(), 0.5f);
    // In order: 1.2 from the first toggle, 1.0 from the drag to 0.5, and 1.0 again when the third
    // toggle restores that position. Rotation is heard once, from the second toggle.
    const std::vector<float> expectedScales = {1.2f, 1.0f, 1.0f};
    ASSERT_EQ(scaled.size(), expectedScales.size());
    for (size_t i = 0; i < scaled.size(); ++i) EXPECT_NEAR(scaled[i], expectedScales[i], 1e-5) << i;
    ASSERT_EQ(rotated.size(), 1u);
    EXPECT_NEAR(rotated.front(), -90.0f, 1e-4);
    Run(0.3);
    panel->OnPanelButtonClick(static_cast<int>(DecoControlPanel::ButtonIndex::Confirm));
    EXPECT_EQ(ButtonEvents("decocontrolpanel"),
              (std::vector<std::string>{"rotatescale", "rotatescale", "rotatescale", "confirm"}));
}

// The game's own page: its drag handle reports where the decoration goes while it is dragged.
class DecoControlTemplateTest : public testing_support::EngineTest {};

TEST_F(DecoControlTemplateTest, TheShippedHandleReportsItsDrags) {
    GameTypeRegistry::RegisterAll();
    auto page = engine::Resources::Load<engine::ObjectTemplate>("UI/Decoration/DecoControlPanel");
    ASSERT_NE(page, nullptr);
    engine::GameObject* copy = engine::Instantiate(*page, nullptr);
    ASSERT_NE(copy, nullptr);
    auto* shipped = copy->GetComponent<DecoControlPanel>();
    ASSERT_NE(shipped, nullptr);
    DragUIControl* drag = shipped->dragUIControl.get();
    ASSERT_NE(drag, nullptr);
    ASSERT_NE(drag->uiControlTransform.get(), nullptr);
    ASSERT_NE(drag->dragAreaImage.get(), nullptr);
    drag->Initialize();
    std::vector<glm::vec2> seen;
    auto sub = drag->onDrag.Subscribe([&](glm::vec2 p) { seen.push_back(p); });
    engine::PointerEventData e;
    e.position = {10, 10};
    // The drag begins at (10, 10), which only sets the starting point; the single value seen below
    // comes from OnDrag.
    drag->OnBeginDrag(e);
    e.position = {40, 30};
    drag->OnDrag(e);
    ASSERT_EQ(seen.size(), 1u);
    const glm::vec3 handle = drag->transform().position();
    // The pointer went from (10, 10) to (40, 30), so the reported point is the handle's position
    // plus (30, 20). It is not the pointer's own position.
    EXPECT_EQ(seen[0], glm::vec2(handle.x + 30, handle.y + 20));
    // The handler writes to a local vector, so it is detached before that vector goes away.
    sub.Dispose();
}

}  // namespace
