#pragma once

#include "modes/AdjustUIControlBase.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace plyfold {

// The slider form of the scale-and-rotate control: one slider that a toggle button switches
// between scale and rotation, each mode remembering its own slider position.
class AdjustUIControl : public AdjustUIControlBase {
public:
    engine::Ref<engine::Button> toggleButton;
    engine::Ref<engine::Slider> valueSlider;
    engine::Ref<engine::Text> valueText;
    bool scaleMode = false;
    float lastScaleValue = 1.0f;
    float lastRotateValue = 1.0f;

    // The slider positions come back next time; only the remembered values start over.
    void Reset() override;
    void ToggleMode();
    void OnValueChanged(float v);

    // The text under the slider for position v: "255%" or "0°".
    static std::string ScaleText(float scaleMin, float scaleMax, float v);
    static std::string RotateText(float v);
    static float ScaleAt(float scaleMin, float scaleMax, float v);
    static float RotationAt(float v);

    template <class V>
    void Fields(V& v) {
        AdjustUIControlBase::Fields(v);
        v.Field("toggleButton", toggleButton);
        v.Field("valueSlider", valueSlider);
        v.Field("valueText", valueText);
    }

protected:
    void OnCreated() override;
};

}  // namespace plyfold
