/*
 * Turns one slider position from 0 to 1 into a scale factor or an angle, depending on the current
 * mode. A slider move and a mode change both end in OnValueChanged, which remembers the position
 * for that mode, rewrites the text and publishes on onScale or onRotate. Subscriptions go into the
 * base's disposables, which its Teardown disposes.
 */
#include "modes/AdjustUIControl.h"

#include "modes/ModePanelUtils.h"

#include <algorithm>
#include <cmath>

namespace plyfold {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

float AdjustUIControl::ScaleAt(float scaleMin, float scaleMax, float v) { return scaleMin + (scaleMax - scaleMin) * Clamp01(v); }

float AdjustUIControl::RotationAt(float v) { return -180.0f + 360.0f * Clamp01(v); }

std::string AdjustUIControl::ScaleText(float scaleMin, float scaleMax, float v) {
    // The percentages are worked out on the percent scale, so 0.1..5 at 0.5 reads 255%.
    const float lo = scaleMin * 100.0f, hi = scaleMax * 100.0f;
    return std::to_string(static_cast<long>(std::floor(lo + (hi - lo) * Clamp01(v)))) + "%";
}

std::string AdjustUIControl::RotateText(float v) {
    // Floor rounds towards minus infinity, so position 0.499 is about -0.36 degrees and reads -1.
    // The two trailing bytes are the degree sign in UTF-8.
    return std::to_string(static_cast<long>(std::floor(RotationAt(v)))) + "\xC2\xB0";
}

void AdjustUIControl::OnCreated() {
    engine::Ref<AdjustUIControl> self(this);
    BindClick(toggleButton.get(), disposables_, [self] {
        if (self) self->ToggleMode();
    });
    // Flipping once from rotation leaves the control in scale mode.
    ToggleMode();
    if (engine::Slider* slider = valueSlider.get()) {
        engine::Ref<engine::Slider> ref(slider);
        auto token = slider->onValueChanged.Add([self](float v) {
            if (self) self->OnValueChanged(v);
        });
        disposables_.Add(engine::rx::Disposable([ref, token] {
            if (ref) ref->onValueChanged.Remove(token);
        }));
    }
}

void AdjustUIControl::ToggleMode() {
    scaleMode = !scaleMode;
    const float position = scaleMode ? lastScaleValue : lastRotateValue;
    // The slider is moved silently because OnValueChanged is called directly below; a notifying
    // set could publish the same value twice.
    if (engine::Slider* slider = valueSlider.get()) slider->SetValueWithoutNotify(position);
    OnValueChanged(position);
}

void AdjustUIControl::OnValueChanged(float v) {
    if (scaleMode) {
        lastScaleValue = v;
        if (engine::Text* text = valueText.get()) text->set_text(ScaleText(scaleMin, scaleMax, v));
        onScale.OnNext(ScaleAt(scaleMin, scaleMax, v));
    } else {
        lastRotateValue = v;
        if (engine::Text* text = valueText.get()) text->set_text(RotateText(v));
        onRotate.OnNext(RotationAt(v));
    }
}

void AdjustUIControl::Reset() {
    lastScaleValue = 1.0f;
    lastRotateValue = 1.0f;
}

}  // namespace plyfold
