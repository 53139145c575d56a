/*
 * Drives one slider that either turns or scales the decoration being placed. Slider moves, mode
 * changes and resets meet in OnSliderValueChanged, which remembers the 0 to 1 position for the
 * current mode, writes the label and emits the degrees or the scale factor. Initialize has to run
 * first, as it loads the scale range and connects the slider; Setup then turns a decoration's
 * scale and heading into slider positions.
 */
#include "modes/DecoControlPanel.h"

#include "engine/rx/Factories.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "modes/GameUISettings.h"
#include "ui/DragUIControl.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace plyfold {
namespace {

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so each character goes in as
    // unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

float InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero; the position is then 0.
    if (a == b) return 0.0f;
    return std::clamp((value - a) / (b - a), 0.0f, 1.0f);
}

std::string FloorText(float value) { return std::to_string(static_cast<long long>(std::floor(value))); }

}  // namespace

void DecoControlPanel::Initialize() {
    // A second run would add a second slider listener and emit each move twice.
    if (Initialized()) return;
    ViewPanel::Initialize();
    scaleMinValue = GameUISettings::DecoScaleMinValue();
    scaleMaxValue = GameUISettings::DecoScaleMaxValue();
    Reset();
    if (DragUIControl* drag = dragUIControl.get()) {
        // Content cannot name the handle's own image as its drag area.
        if (!drag->dragAreaImage) drag->dragAreaImage = engine::Ref<engine::Image>(drag->GetComponent<engine::Image>());
        drag->Initialize();
    }
    if (engine::Slider* slider = valueSlider.get()) {
        engine::Ref<DecoControlPanel> self(this);
        engine::Ref<engine::Slider> sliderRef(slider);
        auto token = slider->onValueChanged.Add([self](float value) {
            if (self) self->OnSliderValueChanged(value);
        });
        Disposable().Add(engine::rx::Disposable([sliderRef, token] {
            if (sliderRef) sliderRef->onValueChanged.Remove(token);
        }));
    }
}

void DecoControlPanel::Reset() {
    scaleMode = false;
    lastScaleValue = 0.5f;
    lastRotateValue = 0.5f;
    // The slider moves silently because the handler is called by hand below. Position 0.5 is 0
    // degrees, so a reset emits a rotation of 0.
    if (engine::Slider* slider = valueSlider.get()) slider->SetValueWithoutNotify(0.5f);
    SetSwitch(0, 0);
    OnSliderValueChanged(0.5f);
}

void DecoControlPanel::OnSliderValueChanged(float value) {
    if (scaleMode) {
        lastScaleValue = value;
        // With a range of 0.8 to 1.2, position 0.25 shows 90% and emits 0.9.
        if (engine::Text* text = valueText.get()) text->set_text(FloorText(Lerp(scaleMinValue * 100.0f, scaleMaxValue * 100.0f, value)) + "%");
        onScale.OnNext(Lerp(scaleMinValue, scaleMaxValue, value));
    } else {
        lastRotateValue = value;
        if (engine::Text* text = valueText.get()) text->set_text(FloorText(Lerp(-180.0f, 180.0f, value)) + "\u00B0");
        onRotate.OnNext(Lerp(-180.0f, 180.0f, value));
    }
}

void DecoControlPanel::Setup(bool isNew, float scale, float heading) {
    SetButtonInteractable(ButtonIndex::Retain, !isNew);
    // Reset sets both remembered positions to 0.5, so it has to come before they are filled from
    // the decoration.
    Reset();
    lastScaleValue = InverseLerp(scaleMinValue, scaleMaxValue, scale);
    float r = std::fmod(heading, 360.0f);
    // Brings a heading above 180 into the slider's range: 270 becomes -90, which is position 0.25.
    if (r > 180.0f) r -= 360.0f;
    lastRotateValue = InverseLerp(-180.0f, 180.0f, r);
    if (engine::Slider* slider = valueSlider.get()) slider->set_value(lastRotateValue);
}

void DecoControlPanel::ToggleRotateScale() {
    scaleMode = !scaleMode;
    // Each mode returns to its own last position, and the call below emits it once under the new
    // mode.
    const float value = scaleMode ? lastScaleValue : lastRotateValue;
    if (engine::Slider* slider = valueSlider.get()) slider->SetValueWithoutNotify(value);
    SetSwitch(scaleMode ? 1 : 0, 0);
    OnSliderValueChanged(value);
}

void DecoControlPanel::SetConfirmActive(bool valid) { SetButtonInteractable(ButtonIndex::Confirm, valid); }

void DecoControlPanel::UpdatePosition(const glm::vec2& screenPosition) {
    if (DragUIControl* drag = dragUIControl.get()) {
        engine::Transform& handle = drag->transform();
        handle.set_position({screenPosition.x, screenPosition.y, handle.position().z});
    }
}

engine::rx::Observable<glm::vec2> DecoControlPanel::OnDragAsObservable() {
    if (DragUIControl* drag = dragUIControl.get()) return drag->onDrag.AsObservable();
    return engine::rx::Empty<glm::vec2>();
}

bool DecoControlPanel::OnPanelButtonClick(int btnIdx) {
    if (!ViewPanel::OnPanelButtonClick(btnIdx)) return false;
    // A click past the last named button still counts as handled, but has no name to log.
    if (btnIdx < 0 || btnIdx > static_cast<int>(ButtonIndex::Paint)) return true;
    const auto index = static_cast<ButtonIndex>(btnIdx);
    LogUIButtonEvent(Lower(engine::Enum::GetName(index)));
    if (index == ButtonIndex::RotateScale) ToggleRotateScale();
    return true;
}

void DecoControlPanel::SetButtonInteractable(ButtonIndex index, bool interactable) {
    const auto i = static_cast<size_t>(index);
    if (i < panelButtons.size() && panelButtons[i]) panelButtons[i]->set_interactable(interactable);
}

}  // namespace plyfold
