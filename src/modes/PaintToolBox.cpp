#include "modes/PaintToolBox.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "modes/ModePanelUtils.h"
#include "painting/CollectablePaintToolData.h"
#include "services/SorrelUtils.h"

#include <algorithm>
#include <cmath>

namespace plyfold {

namespace {

void BindSlider(engine::Slider* slider, engine::rx::CompositeDisposable& group, std::function<void(float)> handler) {
    if (!slider) return;
    engine::Ref<engine::Slider> ref(slider);
    auto token = slider->onValueChanged.Add(std::move(handler));
    group.Add(engine::rx::Disposable([ref, token] {
        if (ref) ref->onValueChanged.Remove(token);
    }));
}

}  // namespace

float PaintToolBox::CurveValue(float v, float min, float max, float exponent) {
    return min + (max - min) * std::pow(std::clamp(v, 0.0f, 1.0f), exponent);
}

float PaintToolBox::CurvePosition(float value, float min, float max, float exponent) {
    if (!(max > min)) return 0.0f;
    const float t = std::clamp((value - min) / (max - min), 0.0f, 1.0f);
    if (t <= 0.0f || exponent == 0.0f) return 0.0f;
    return std::clamp(std::pow(t, 1.0f / exponent), 0.0f, 1.0f);
}

void PaintToolBox::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    engine::Ref<PaintToolBox> self(this);
    BindSlider(sizeSlider.get(), disposables_, [self](float v) {
        if (self) self->OnSizeSliderValueChanged(v);
    });
    BindSlider(hardnessSlider.get(), disposables_, [self](float v) {
        if (self) self->OnHardnessSliderValueChanged(v);
    });
    if (GraphicSwitch* layouts = colorToolsSwitch.get())
        layouts->Switch(static_cast<int>(GameSaveManager::Instance().gameSave->customizationData.colorToolsTypeSelected));
    BindClick(colorToolsButton.get(), disposables_, [self] {
        if (self) self->OnClickColorTools();
    });
}

void PaintToolBox::SetSize(float v) {
    if (engine::Slider* slider = sizeSlider.get())
        slider->set_value(v);
    else
        OnSizeSliderValueChanged(v);
}

void PaintToolBox::SetHardness(float v) {
    if (engine::Slider* slider = hardnessSlider.get())
        slider->set_value(v);
    else
        OnHardnessSliderValueChanged(v);
}

void PaintToolBox::OnSizeSliderValueChanged(float v) {
    const float radius = SizeAt(v);
    (void)radius;
}

void PaintToolBox::OnHardnessSliderValueChanged(float v) {
    const float hardness = HardnessAt(v);
    (void)hardness;
}

void PaintToolBox::OnStickerSliderValueChanged(float v) {
    const float radius = StickerSizeAt(v);
    (void)radius;
}

void PaintToolBox::ToggleReadColor(bool on) {
    if (GraphicSwitch* sw = readColorSwitch.get()) sw->Switch(on);
}

void PaintToolBox::Collapse() {
    GraphicSwitch* sw = collapseSwitch.get();
    if (sw && sw->CurrentIndex() != 0) sw->Switch(0);
}

void PaintToolBox::OnClickColorTools() {
    GraphicSwitch* layouts = colorToolsSwitch.get();
    if (!layouts) return;
    layouts->Next();
    GameSaveManager::Instance().gameSave->customizationData.colorToolsTypeSelected = layouts->CurrentIndex();
}

void PaintToolBox::OnEquipmentCellClicked(int cellIndex) {
    if (cellIndex < 0 || static_cast<size_t>(cellIndex) >= equipments.size()) return;
    const std::shared_ptr<CollectablePaintToolData>& item = equipments[static_cast<size_t>(cellIndex)];
    if (!item) return;
    std::string position;
    if (const auto* table = GameConfigManager::Instance().animalEquipmentConfig.GetDict())
        if (const auto* found = table->find(item->id)) position = (*found)->position;
    AnalyticsParameters parameters;
    parameters.Set("id", item->id);
    parameters.Set("position", position);
    SorrelUtils::LogEvent("customization_equip", parameters);
}

void PaintToolBox::Teardown() { disposables_.Dispose(); }

}  // namespace plyfold
