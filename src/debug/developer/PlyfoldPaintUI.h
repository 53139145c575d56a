#pragma once

#include "debug/developer/PaintToolButtonData.h"
#include "engine/core/Event.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "painting/PlyfoldPainter.h"
#include "ui/ColorWheel.h"

#include <functional>
#include <string>
#include <vector>

namespace plyfold::devtools {

// A stand-alone test screen for the painter: undo, redo, save and load buttons, one toggle
// button per paint tool, and the controls of the active tool (colour wheel, size and hardness
// sliders, a decal text field). It keeps no state of its own beyond which tool is on: every
// control writes straight into the active tool's components or calls the painter.
class PlyfoldPaintUI : public engine::Component {
public:
    engine::Ref<PlyfoldPainter> plyfoldPainter;
    engine::Ref<engine::Button> undoButton;
    engine::Ref<engine::Button> redoButton;
    engine::Ref<engine::Button> saveButton;
    engine::Ref<engine::Button> loadButton;
    std::vector<PaintToolButtonData> buttonToolData;
    // The containers of the tool controls, all hidden whenever the tool changes.
    std::vector<engine::Ref<engine::GameObject>> specificToolAdjustmentUI;
    engine::Ref<ColorWheel> colorPicker;
    engine::Ref<engine::Slider> sizeSlider;
    engine::Ref<engine::Slider> hardnessSlider;
    engine::Ref<engine::InputField> dynamicDecalTextField;
    engine::Ref<engine::Text> dynamicDecalText;
    // The active tool's object; none while no tool is on.
    engine::Ref<engine::GameObject> currentToolObject;

    template <class V>
    void Fields(V& v) {
        v.Field("plyfoldPainter", plyfoldPainter);
        v.Field("undoButton", undoButton);
        v.Field("redoButton", redoButton);
        v.Field("saveButton", saveButton);
        v.Field("loadButton", loadButton);
        v.Field("buttonToolData", buttonToolData);
        v.Field("specificToolAdjustmentUI", specificToolAdjustmentUI);
        v.Field("colorPicker", colorPicker);
        v.Field("sizeSlider", sizeSlider);
        v.Field("hardnessSlider", hardnessSlider);
        v.Field("dynamicDecalTextField", dynamicDecalTextField);
        v.Field("dynamicDecalText", dynamicDecalText);
    }

    void UndoButtonOnClick();
    void RedoButtonOnClick();
    void SaveButtonOnClick();
    void LoadButtonOnClick();
    void ToolButtonOnClick(const PaintToolButtonData& entry) { ToggleTool(entry); }
    // On for a tool that is not the active one (every other tool goes off); off for the active one.
    void ToggleTool(const PaintToolButtonData& entry);
    void SetToolEnable(const PaintToolButtonData& entry, bool enable);
    static void SetButtonEnable(engine::Button* button, bool enable);
    // Makes the object the active tool and shows the controls its components ask for, each set
    // from the tool.
    void UpdateCurrentTool(engine::GameObject* tool);

    void OnSizeSliderValueChanged(float value);
    void OnHardnessSliderValueChanged(float value);
    void OnColorPickerValueChanged(const engine::Color& color);
    void OnDynamicDecalTextFieldValueChanged(const std::string& text);
    // The undo and redo buttons show whether a step is there to take.
    void OnPaintablTextureModified();

protected:
    void Start() override;
    void Teardown() override;

private:
    template <class E, class H>
    void Listen(engine::Component& owner, E& event, H handler);
    static void ShowContainerOf(engine::Component* control);

    std::vector<std::function<void()>> unsubscribe_;
    engine::rx::Disposable modifiedSubscription_;
    // Set while the controls take the new tool's values, so that they write nothing back.
    bool takingToolValues_ = false;
};

}  // namespace plyfold::devtools
