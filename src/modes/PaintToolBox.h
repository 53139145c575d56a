#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Slider.h"
#include "ui/GraphicSwitch.h"

#include <memory>
#include <string>
#include <vector>

namespace plyfold {

struct CollectablePaintToolData;

// The lower half of the customisation panel: tabs, tool list, colour, pattern, size and hardness,
// stickers and equipment. Size and hardness follow power curves, so the small brushes the player
// uses most get most of the slider.
class PaintToolBox : public engine::Component {
public:
    // ---- streams ----
    engine::rx::Subject<std::shared_ptr<CollectablePaintToolData>> OnEquipmentSelected;

    // ---- content ----
    float sizeMinValue = 0.01f;
    float sizeMaxValue = 0.2f;
    float sizeExponentFactor = 2.0f;
    float hardnessMinValue = 0.1f;
    float hardnessMaxValue = 20.0f;
    float hardnessExponentFactor = 2.0f;
    float stickerSizeMinValue = 0.02f;
    float stickerSizeMaxValue = 0.2f;

    engine::Ref<engine::Slider> sizeSlider;
    engine::Ref<engine::Slider> hardnessSlider;
    // 0 = collapsed, 1 = expanded.
    engine::Ref<GraphicSwitch> collapseSwitch;
    engine::Ref<GraphicSwitch> readColorSwitch;
    // Which colour-tool layout is shown; its index is saved.
    engine::Ref<GraphicSwitch> colorToolsSwitch;
    engine::Ref<GraphicSwitch> noOutfitsSwitch;
    engine::Ref<engine::Button> readColorButton;
    engine::Ref<engine::Button> colorToolsButton;

    // ---- state ----
    // The equipment list starts with an empty entry meaning no equipment.
    std::vector<std::shared_ptr<CollectablePaintToolData>> equipments;
    engine::Color lastSelectColor{1.0f, 1.0f, 1.0f, 1.0f};
    int lastSelectPatternIdx = 0;

    // Slider position v (0..1) to the value: min + (max - min) * v^exponent.
    static float CurveValue(float v, float min, float max, float exponent);
    // The slider position that gives `value`: ((value - min) / (max - min))^(1 / exponent),
    // clamped to 0..1; at or below the minimum it is 0.
    static float CurvePosition(float value, float min, float max, float exponent);

    float SizeAt(float v) const { return CurveValue(v, sizeMinValue, sizeMaxValue, sizeExponentFactor); }
    float HardnessAt(float v) const { return CurveValue(v, hardnessMinValue, hardnessMaxValue, hardnessExponentFactor); }
    float StickerSizeAt(float v) const { return stickerSizeMinValue + (stickerSizeMaxValue - stickerSizeMinValue) * v; }
    float SizePosition(float radius) const { return CurvePosition(radius, sizeMinValue, sizeMaxValue, sizeExponentFactor); }
    float HardnessPosition(float hardness) const {
        return CurvePosition(hardness, hardnessMinValue, hardnessMaxValue, hardnessExponentFactor);
    }

    // One-time wiring; the customisation panel calls it from its own set-up.
    void Initialize();

    // Slider positions; the sliders' change events push the curve values to the painter.
    void SetSize(float v);
    void SetHardness(float v);
    void OnSizeSliderValueChanged(float v);
    void OnHardnessSliderValueChanged(float v);
    void OnStickerSliderValueChanged(float v);
    void ToggleReadColor(bool on);
    void Collapse();
    // Advances the colour-tool layout and keeps the choice in the save record.
    void OnClickColorTools();
    // A click on equipment cell `cellIndex`: reports "customization_equip" for a real item.
    void OnEquipmentCellClicked(int cellIndex);

    template <class V>
    void Fields(V& v) {
        v.Field("sizeMinValue", sizeMinValue);
        v.Field("sizeMaxValue", sizeMaxValue);
        v.Field("sizeExponentFactor", sizeExponentFactor);
        v.Field("hardnessMinValue", hardnessMinValue);
        v.Field("hardnessMaxValue", hardnessMaxValue);
        v.Field("hardnessExponentFactor", hardnessExponentFactor);
        v.Field("stickerSizeMinValue", stickerSizeMinValue);
        v.Field("stickerSizeMaxValue", stickerSizeMaxValue);
        v.Field("sizeSlider", sizeSlider);
        v.Field("hardnessSlider", hardnessSlider);
        v.Field("collapseSwitch", collapseSwitch);
        v.Field("readColorSwitch", readColorSwitch);
        v.Field("colorToolsSwitch", colorToolsSwitch);
        v.Field("noOutfitsSwitch", noOutfitsSwitch);
        v.Field("readColorButton", readColorButton);
        v.Field("colorToolsButton", colorToolsButton);
    }

protected:
    void Teardown() override;

private:
    bool initialized_ = false;
    engine::rx::CompositeDisposable disposables_;
};

}  // namespace plyfold
