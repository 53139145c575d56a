/*
 * Drives the paint screen through its own buttons, sliders, wheel and text field, then checks
 * which tool is active, which control boxes show and what the painting components hold. SetUp
 * builds the objects by hand and runs one frame, after which the controls are live. Values travel
 * both ways: a press loads the tool's settings into the controls, and a moved control writes to
 * the components of the active tool. The fixture's entries and the screen refer to the same
 * objects, so a test presses a button on its own entry and reads the outcome there.
 */
#include "debug/developer/PlyfoldPaintUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ContainerObject.h"
#include "painting/PlyfoldPaintDynamicTextDecal.h"
#include "painting/PlyfoldPaintFill.h"
#include "painting/PlyfoldPaintSphere.h"
#include "support/EngineFixture.h"

#include <string>

using plyfold::devtools::PaintToolButtonData;
using plyfold::devtools::PlyfoldPaintUI;

namespace {

// The screen without a painter: three tools (a brush with two spheres, a fill with a colour
// only, a text decal with colour and size) and the four control containers.
class PlyfoldPaintUITest : public testing_support::EngineTest {
protected:
    // Everything the screen refers to has to be assigned before the closing Frame(), because its
    // Start joins up the controls it finds at that moment. A control or tool added after that
    // frame would not be part of the setup under test.
    void SetUp() override {
        EngineTest::SetUp();
        screen = engine::GameObject::Create("Screen")->AddComponent<PlyfoldPaintUI>();
        brush = Tool("brush");
        brushSpheres[0] = brush.tool->AddComponent<plyfold::PlyfoldPaintSphere>();
        brushSpheres[1] = brush.tool->AddComponent<plyfold::PlyfoldPaintSphere>();
        // Both spheres start with equal values, so whichever of them the screen reads, the
        // controls must show 0.2 and 3.
        brushSpheres[0]->radius = brushSpheres[1]->radius = 0.2f;
        brushSpheres[0]->hardness = brushSpheres[1]->hardness = 3.0f;
        brushSpheres[0]->color = brushSpheres[1]->color = {0.1f, 0.2f, 0.9f, 1};
        fill = Tool("fill");
        fill.tool->AddComponent<plyfold::PlyfoldPaintFill>()->color = {0.9f, 0.1f, 0.1f, 1};
        decal = Tool("decal");
        auto* text = decal.tool->AddComponent<plyfold::PlyfoldPaintDynamicTextDecal>();
        text->radius = 0.3f;
        text->color = {0.0f, 1.0f, 0.0f, 1};
        screen->buttonToolData = {brush, fill, decal};

        colorBox = Container("ColorBox");
        screen->colorPicker = Control(colorBox, "Wheel")->AddComponent<plyfold::ColorWheel>();
        sizeBox = Container("SizeBox");
        screen->sizeSlider = Control(sizeBox, "Size")->AddComponent<engine::Slider>();
        hardnessBox = Container("HardnessBox");
        screen->hardnessSlider = Control(hardnessBox, "Hardness")->AddComponent<engine::Slider>();
        textBox = Container("TextBox");
        screen->dynamicDecalTextField = Control(textBox, "Field")->AddComponent<engine::InputField>();
        screen->dynamicDecalText = engine::GameObject::Create("DecalText")->AddComponent<engine::Text>();
        for (auto* box : {colorBox, sizeBox, hardnessBox, textBox}) {
            box->SetActive(true);  // the screen hides them itself
            screen->specificToolAdjustmentUI.push_back(box);
        }
        Frame();  // Start: the controls are joined up
    }

    // The tool object comes back without a painting component. SetUp adds that afterwards, and the
    // kind of component decides which controls the tool gets. The CanvasGroup sits on the button's
    // own object, where Alpha looks for it.
    PaintToolButtonData Tool(const std::string& name) {
        PaintToolButtonData entry;
        auto* button = engine::GameObject::Create(name + "Button");
        button->AddComponent<engine::CanvasGroup>();
        entry.button = button->AddComponent<engine::Button>();
        entry.tool = engine::GameObject::Create(name);
        entry.relatedObject = engine::GameObject::Create(name + "Related");
        return entry;
    }
    // The box carries a ContainerObject, while the frame that Control puts in between does not,
    // which is how the two levels differ for the climb.
    engine::GameObject* Container(const std::string& name) {
        auto* box = engine::GameObject::Create(name);
        box->AddComponent<plyfold::ContainerObject>();
        return box;
    }
    // A control one level below its container, so the search has to climb.
    engine::GameObject* Control(engine::GameObject* box, const std::string& name) {
        auto* frame = engine::GameObject::Create(name + "Frame");
        frame->transform().SetParent(&box->transform(), false);
        auto* control = engine::GameObject::Create(name);
        control->transform().SetParent(&frame->transform(), false);
        control->AddComponent<engine::RectTransform>();
        return control;
    }
    static float Alpha(const PaintToolButtonData& entry) {
        return entry.button->GetComponent<engine::CanvasGroup>()->alpha();
    }
    // Reads each box's own active flag. A failure is reported at the line in here rather than at
    // the calling test, so look at the test's name to find the press that led to it.
    void Shown(bool color, bool size, bool hardness, bool text) const {
        EXPECT_EQ(colorBox->activeSelf(), color);
        EXPECT_EQ(sizeBox->activeSelf(), size);
        EXPECT_EQ(hardnessBox->activeSelf(), hardness);
        EXPECT_EQ(textBox->activeSelf(), text);
    }

    PlyfoldPaintUI* screen = nullptr;
    PaintToolButtonData brush, fill, decal;
    plyfold::PlyfoldPaintSphere* brushSpheres[2] = {};
    engine::GameObject *colorBox = nullptr, *sizeBox = nullptr, *hardnessBox = nullptr, *textBox = nullptr;
};

TEST_F(PlyfoldPaintUITest, ItStartsWithNoToolAndEveryControlHiddenAndTheSlidersRanged) {
    EXPECT_EQ(screen->currentToolObject.get(), nullptr);
    Shown(false, false, false, false);
    EXPECT_TRUE(brush.tool->activeSelf()) << "tools keep their scene state until the first toggle";
    EXPECT_FLOAT_EQ(screen->sizeSlider->minValue(), 0.05f);
    EXPECT_FLOAT_EQ(screen->sizeSlider->maxValue(), 0.5f);
    EXPECT_FLOAT_EQ(screen->hardnessSlider->minValue(), 0.1f);
    EXPECT_FLOAT_EQ(screen->hardnessSlider->maxValue(), 5.0f);
}

TEST_F(PlyfoldPaintUITest, PressingOneToolThenAnotherSwitchesTheFirstOffAndShowsTheSecondsControls) {
    brush.button->Press();
    EXPECT_EQ(screen->currentToolObject.get(), brush.tool.get());
    // A sphere has colour, radius and hardness but no text, hence three boxes. The sliders then
    // take over its 0.2 and 3.
    Shown(true, true, true, false);
    EXPECT_FLOAT_EQ(screen->sizeSlider->value(), 0.2f);
    EXPECT_FLOAT_EQ(screen->hardnessSlider->value(), 3.0f);

    fill.button->Press();
    EXPECT_FALSE(brush.tool->activeSelf());
    EXPECT_FALSE(brush.relatedObject->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(brush), 0.5f);
    EXPECT_TRUE(fill.tool->activeSelf());
    EXPECT_TRUE(fill.relatedObject->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(fill), 1.0f);
    // The decal was never pressed, yet it is dimmed too: a toggle updates the entries that are not
    // chosen, not just the one being left.
    EXPECT_FLOAT_EQ(Alpha(decal), 0.5f);
    Shown(true, false, false, false);
    // The wheel must have changed from the brush's blue to the fill's red. The tolerance leaves
    // room for rounding on the way through the wheel.
    const engine::Color wheel = screen->colorPicker->CurrentColor();
    EXPECT_NEAR(wheel.r, 0.9f, 1e-3f);
    EXPECT_NEAR(wheel.g, 0.1f, 1e-3f);
}

// The same button acts as a toggle. The decal has a radius but no hardness, so the first press
// shows all boxes except that one, and the second press hides the rest.
TEST_F(PlyfoldPaintUITest, PressingTheActiveToolAgainLeavesNoToolAndHidesEveryControl) {
    decal.button->Press();
    Shown(true, true, false, true);
    decal.button->Press();
    EXPECT_EQ(screen->currentToolObject.get(), nullptr);
    EXPECT_FALSE(decal.tool->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(decal), 0.5f);
    Shown(false, false, false, false);
}

TEST_F(PlyfoldPaintUITest, TheControlsWriteIntoEveryComponentOfTheActiveToolOnly) {
    screen->sizeSlider->set_value(0.4f);  // no tool yet: nothing changes
    EXPECT_FLOAT_EQ(brushSpheres[0]->radius, 0.2f);

    brush.button->Press();
    // The comparison is exact on purpose. If loading the colour into the wheel were taken for a
    // user's change, the wheel's rounded colour could come back into the sphere.
    EXPECT_EQ(brushSpheres[0]->color, (engine::Color{0.1f, 0.2f, 0.9f, 1})) << "taking the tool's values writes nothing back";
    screen->sizeSlider->set_value(0.45f);
    screen->hardnessSlider->set_value(4.0f);
    screen->colorPicker->SetColor({1, 1, 0, 1});
    // Both spheres sit on the same tool object, so a write that stopped at the first component
    // would fail on the second.
    for (auto* sphere : brushSpheres) {
        EXPECT_FLOAT_EQ(sphere->radius, 0.45f);
        EXPECT_FLOAT_EQ(sphere->hardness, 4.0f);
        EXPECT_EQ(sphere->color, (engine::Color{1, 1, 0, 1}));
    }
    // The fill is not the active tool, so its red must survive the wheel's change to yellow.
    EXPECT_EQ(fill.tool->GetComponent<plyfold::PlyfoldPaintFill>()->color, (engine::Color{0.9f, 0.1f, 0.1f, 1}));
}

TEST_F(PlyfoldPaintUITest, TheDecalTextFieldShowsItsTextInTheDecalText) {
    decal.button->Press();
    screen->dynamicDecalTextField->set_text("Hi!");
    EXPECT_EQ(screen->dynamicDecalText->text(), "Hi!");
}

// The slider and a button go first, so the screen ends while its references point at destroyed
// objects. Nothing is compared: the test passes if the teardown and the following frame run
// through.
TEST_F(PlyfoldPaintUITest, ControlsDestroyedBeforeTheScreenLeaveItsEndClean) {
    engine::DestroyImmediate(screen->sizeSlider->gameObject());
    engine::DestroyImmediate(brush.button->gameObject());
    engine::DestroyImmediate(screen->gameObject());
    Frame();
    SUCCEED();
}

}  // namespace
