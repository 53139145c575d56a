/*
 * Drives the painter from on-screen controls. Start hooks the controls that are present to their
 * handlers through Listen, which stores how to unhook each one, and Teardown runs those stored
 * removals. A tool button goes through ToggleTool, which switches the tools' objects and then lets
 * UpdateCurrentTool show the matching controls with the tool's values. After that, changes flow
 * the other way, from the controls into the components of currentToolObject, with
 * takingToolValues_ holding them back during the hand-over.
 */
#include "debug/developer/PlyfoldPaintUI.h"

#include "engine/ui/CanvasGroup.h"
#include "foundation/ContainerObject.h"
#include "painting/IPlyfoldPaintToolColor.h"
#include "painting/IPlyfoldPaintToolDynamicDecalTextField.h"
#include "painting/IPlyfoldPaintToolHardness.h"
#include "painting/IPlyfoldPaintToolRadius.h"
#include "painting/daubwork/DaubStateManager.h"

namespace plyfold::devtools {
namespace {

constexpr float kDimmedAlpha = 0.5f;

template <class I>
std::vector<I*> ToolParts(engine::GameObject* tool) {
    // Without a tool the list is empty, so the callers' loops do nothing and need no null check of
    // their own.
    return tool ? tool->GetComponents<I>() : std::vector<I*>{};
}

}  // namespace

// The event must belong to the owner, because the stored closure refers to it directly and takes
// the owner's life as the event's.
template <class E, class H>
void PlyfoldPaintUI::Listen(engine::Component& owner, E& event, H handler) {
    const auto token = event.Add(std::move(handler));
    // The control may go before the screen does: its event goes with it.
    unsubscribe_.push_back([&event, token, alive = engine::Ref<engine::Component>(&owner)] {
        if (alive) event.Remove(token);
    });
}

void PlyfoldPaintUI::Start() {
    auto click = [this](const engine::Ref<engine::Button>& button, void (PlyfoldPaintUI::*action)()) {
        if (engine::Button* b = button.get()) Listen(*b, b->onClick, [this, action] { (this->*action)(); });
    };
    click(undoButton, &PlyfoldPaintUI::UndoButtonOnClick);
    click(redoButton, &PlyfoldPaintUI::RedoButtonOnClick);
    click(saveButton, &PlyfoldPaintUI::SaveButtonOnClick);
    click(loadButton, &PlyfoldPaintUI::LoadButtonOnClick);
    if (engine::Slider* size = sizeSlider.get()) {
        // The range is set before the listener is added, so a change event raised by fitting the
        // old value into it would reach no handler here.
        size->set_minValue(0.05f);
        size->set_maxValue(0.5f);
        Listen(*size, size->onValueChanged, [this](float v) { OnSizeSliderValueChanged(v); });
    }
    if (engine::Slider* hardness = hardnessSlider.get()) {
        hardness->set_minValue(0.1f);
        hardness->set_maxValue(5.0f);
        Listen(*hardness, hardness->onValueChanged, [this](float v) { OnHardnessSliderValueChanged(v); });
    }
    if (ColorWheel* wheel = colorPicker.get())
        Listen(*wheel, wheel->onColorChanged, [this](const engine::Color& c) { OnColorPickerValueChanged(c); });
    if (engine::InputField* field = dynamicDecalTextField.get())
        Listen(*field, field->onValueChanged, [this](const std::string& t) { OnDynamicDecalTextFieldValueChanged(t); });
    // Each handler keeps an index rather than a reference, so it survives the vector moving its
    // entries, and the check on press covers a list that has become shorter.
    for (size_t i = 0; i < buttonToolData.size(); ++i)
        if (engine::Button* b = buttonToolData[i].button.get())
            Listen(*b, b->onClick, [this, i] {
                if (i < buttonToolData.size()) ToolButtonOnClick(buttonToolData[i]);
            });
    UpdateCurrentTool(nullptr);
    if (PlyfoldPainter* painter = plyfoldPainter.get())
        modifiedSubscription_ = painter->PaintableTextureModified.Subscribe([this](DaubPaintableTexture*) { OnPaintablTextureModified(); });
}

void PlyfoldPaintUI::Teardown() {
    modifiedSubscription_.Dispose();
    for (auto& remove : unsubscribe_) remove();
    // Emptied so that a second call finds no removal to repeat.
    unsubscribe_.clear();
}

void PlyfoldPaintUI::UndoButtonOnClick() { DaubStateManager::UndoAll(); }
void PlyfoldPaintUI::RedoButtonOnClick() { DaubStateManager::RedoAll(); }
void PlyfoldPaintUI::SaveButtonOnClick() {
    if (PlyfoldPainter* painter = plyfoldPainter.get()) painter->SavePaintable();
}
void PlyfoldPaintUI::LoadButtonOnClick() {
    if (PlyfoldPainter* painter = plyfoldPainter.get()) painter->LoadPaintable();
}

// Every entry is switched off before the pressed one goes on, so an object that two entries share
// as relatedObject ends up shown. With A active, pressing B leaves just B on, and pressing B again
// leaves none. An entry without a tool matches the state where no tool is active, so pressing it
// then takes the switch-off branch.
void PlyfoldPaintUI::ToggleTool(const PaintToolButtonData& entry) {
    if (entry.tool.get() != currentToolObject.get()) {
        for (const PaintToolButtonData& other : buttonToolData) SetToolEnable(other, false);
        SetToolEnable(entry, true);
        UpdateCurrentTool(entry.tool.get());
    } else {
        SetToolEnable(entry, false);
        UpdateCurrentTool(nullptr);
    }
}

void PlyfoldPaintUI::SetToolEnable(const PaintToolButtonData& entry, bool enable) {
    if (engine::GameObject* tool = entry.tool.get()) tool->SetActive(enable);
    SetButtonEnable(entry.button.get(), enable);
    if (engine::GameObject* related = entry.relatedObject.get()) related->SetActive(enable);
}

// Changes the look alone: a dimmed button is not disabled, since a tool that is off must still be
// able to take the press that turns it on.
void PlyfoldPaintUI::SetButtonEnable(engine::Button* button, bool enable) {
    if (!button) return;
    if (auto* group = button->GetComponent<engine::CanvasGroup>()) group->set_alpha(enable ? 1.0f : kDimmedAlpha);
}

void PlyfoldPaintUI::ShowContainerOf(engine::Component* control) {
    if (!control) return;
    // UpdateCurrentTool may just have hidden the container, so the search has to cover inactive
    // parents too, hence the true.
    if (auto* container = control->gameObject()->GetComponentInParent<ContainerObject>(true))
        container->gameObject()->SetActive(true);
}

// When several components of the tool share an interface, the control ends up with the value of
// the last one, while later edits are written to all of them.
void PlyfoldPaintUI::UpdateCurrentTool(engine::GameObject* tool) {
    currentToolObject = tool;
    for (const auto& container : specificToolAdjustmentUI)
        if (container) container->SetActive(false);
    if (!tool) return;
    takingToolValues_ = true;
    for (IPlyfoldPaintToolColor* part : ToolParts<IPlyfoldPaintToolColor>(tool)) {
        if (ColorWheel* wheel = colorPicker.get()) wheel->SetColor(part->Color());
        ShowContainerOf(colorPicker.get());
    }
    for (IPlyfoldPaintToolRadius* part : ToolParts<IPlyfoldPaintToolRadius>(tool)) {
        if (engine::Slider* slider = sizeSlider.get()) slider->SetValueWithoutNotify(part->Radius());
        ShowContainerOf(sizeSlider.get());
    }
    for (IPlyfoldPaintToolHardness* part : ToolParts<IPlyfoldPaintToolHardness>(tool)) {
        if (engine::Slider* slider = hardnessSlider.get()) slider->SetValueWithoutNotify(part->Hardness());
        ShowContainerOf(hardnessSlider.get());
    }
    // This interface serves as a marker here: its presence shows the text field, and no text is
    // read from the tool.
    for ([[maybe_unused]] IPlyfoldPaintToolDynamicDecalTextField* part : ToolParts<IPlyfoldPaintToolDynamicDecalTextField>(tool))
        ShowContainerOf(dynamicDecalTextField.get());
    takingToolValues_ = false;
}

// The slider value, 0.05 to 0.5 as Start sets the range, is passed on unscaled as the radius.
void PlyfoldPaintUI::OnSizeSliderValueChanged(float value) {
    if (takingToolValues_) return;
    for (IPlyfoldPaintToolRadius* part : ToolParts<IPlyfoldPaintToolRadius>(currentToolObject.get())) part->SetRadius(value);
}

void PlyfoldPaintUI::OnHardnessSliderValueChanged(float value) {
    if (takingToolValues_) return;
    for (IPlyfoldPaintToolHardness* part : ToolParts<IPlyfoldPaintToolHardness>(currentToolObject.get()))
        part->SetHardness(value);
}

void PlyfoldPaintUI::OnColorPickerValueChanged(const engine::Color& color) {
    // The wheel tells the colour it took from the tool; writing it back would drop the tool's alpha.
    if (takingToolValues_) return;
    for (IPlyfoldPaintToolColor* part : ToolParts<IPlyfoldPaintToolColor>(currentToolObject.get())) part->SetColor(color);
}

// The text goes to the label and not through the tool's interface, so this works with no tool
// active too.
void PlyfoldPaintUI::OnDynamicDecalTextFieldValueChanged(const std::string& text) {
    if (engine::Text* shown = dynamicDecalText.get()) shown->set_text(text);
}

// The undo and redo handlers do not refresh the buttons themselves; the look follows when the
// painter raises its modification event.
void PlyfoldPaintUI::OnPaintablTextureModified() {
    SetButtonEnable(undoButton.get(), DaubStateManager::CanUndo());
    SetButtonEnable(redoButton.get(), DaubStateManager::CanRedo());
}

}  // namespace plyfold::devtools
