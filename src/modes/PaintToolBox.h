#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Slider.h"
#include "painting/PaintToolData.h"
#include "painting/PlyfoldPainter.h"
#include "ui/ColorWheel.h"
#include "ui/GraphicSwitch.h"
#include "ui/UIElementCellContainer.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
}

namespace plyfold {

struct CollectablePaintToolData;
class PlyfoldPainter;

// The lower half of the customisation panel: tabs, tool list, colour, pattern, size and hardness,
// stickers and equipment. Colour, size, hardness and pattern go straight to the painter; tab,
// tool, sticker, pattern and equipment choices are published for the panel. Size and hardness
// follow power curves, so the small brushes the player uses most get most of the slider.
class PaintToolBox : public engine::Component {
public:
    using ToolTab = PaintToolData::ToolTab;
    using ToolOption = PaintToolData::ToolOption;
    using PaintToolPtr = std::shared_ptr<PaintToolData>;
    using CollectablePtr = std::shared_ptr<CollectablePaintToolData>;
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    // ---- streams ----
    engine::rx::Subject<ToolTab> OnChangePage;
    // (selected tab, collapsed) whenever the collapse switch changes.
    engine::rx::Subject<std::pair<ToolTab, bool>> OnPageCollapse;
    engine::rx::Subject<PaintToolPtr> OnPaintToolSelected;
    engine::rx::Subject<SpritePtr> OnPatternSelected;
    // Index into the sticker list.
    engine::rx::Subject<int> OnStickerSelected;
    engine::rx::Subject<int> OnEquipmentPositionSelected;
    // None for the empty cell (take the equipment off).
    engine::rx::Subject<CollectablePtr> OnEquipmentSelected;
    engine::rx::Subject<engine::rx::Unit> OnClickReadColor;

    // ---- content ----
    float sizeMinValue = 0.01f;
    float sizeMaxValue = 0.2f;
    float sizeExponentFactor = 2.0f;
    float hardnessMinValue = 0.1f;
    float hardnessMaxValue = 20.0f;
    float hardnessExponentFactor = 2.0f;
    float stickerSizeMinValue = 0.02f;
    float stickerSizeMaxValue = 0.2f;

    // One cell per tab below `none`, in enumeration order; each cell's value text is the tab's name.
    engine::Ref<UIElementCellContainer> pageTabs;
    engine::Ref<UIElementCellContainer> paintToolsContainer;
    engine::Ref<ColorWheel> colorPicker;
    engine::Ref<engine::Slider> sizeSlider;
    engine::Ref<engine::Slider> hardnessSlider;
    engine::Ref<GraphicSwitch> toolObjectSwitch;
    // 0 = collapsed, 1 = expanded.
    engine::Ref<GraphicSwitch> collapseSwitch;
    engine::Ref<GraphicSwitch> readColorSwitch;
    engine::Ref<GraphicSwitch> toolOptionSwitch;
    // Which colour-tool layout is shown; its index is saved.
    engine::Ref<GraphicSwitch> colorToolsSwitch;
    engine::Ref<GraphicSwitch> noOutfitsSwitch;
    engine::Ref<UIElementCellContainer> stickerCellContainer;
    engine::Ref<UIElementCellContainer> patternCellContainer;
    engine::Ref<UIElementCellContainer> equipmentToolsContainer;
    engine::Ref<UIElementCellContainer> equipmentCellContainer;
    engine::Ref<engine::Button> readColorButton;
    engine::Ref<engine::Button> colorToolsButton;
    // The painter decoration mode holds; set by the decoration view.
    engine::Ref<PlyfoldPainter> plyfoldPainter;

    // ---- state ----
    ToolTab selectedPage = ToolTab::tab_fill;
    std::vector<PaintToolPtr> paintToolData;
    std::vector<CollectablePtr> stickers;
    std::vector<CollectablePtr> plyfoldPapers;
    // Starts with an empty entry meaning no equipment.
    std::vector<CollectablePtr> equipments;
    std::vector<SpritePtr> stickerSprites;
    std::vector<SpritePtr> plyfoldPaperSprites;
    std::vector<SpritePtr> equipmentSprites;
    // Last selected list index per tab; -1 = none yet.
    std::map<ToolTab, int> lastSelectedToolOfPage;
    engine::Color lastSelectColor{1.0f, 1.0f, 1.0f, 1.0f};
    int lastSelectPatternIdx = 0;

    // Slider position v (0..1) to the value: min + (max - min) * v^exponent.
    static float CurveValue(float v, float min, float max, float exponent);
    // The slider position that gives `value`: ((value - min) / (max - min))^(1 / exponent),
    // clamped to 0..1; at or below the minimum it is 0.
    static float CurvePosition(float value, float min, float max, float exponent);
    // The equipment cell to select for what is worn: the first entry of that id, the empty cell
    // (0) for nothing worn or an id that matches nothing.
    static int EquippedCellIndex(const std::vector<CollectablePtr>& equipments, const std::string& equippedId);

    float SizeAt(float v) const { return CurveValue(v, sizeMinValue, sizeMaxValue, sizeExponentFactor); }
    float HardnessAt(float v) const { return CurveValue(v, hardnessMinValue, hardnessMaxValue, hardnessExponentFactor); }
    float StickerSizeAt(float v) const { return stickerSizeMinValue + (stickerSizeMaxValue - stickerSizeMinValue) * v; }
    float SizePosition(float radius) const { return CurvePosition(radius, sizeMinValue, sizeMaxValue, sizeExponentFactor); }
    float HardnessPosition(float hardness) const {
        return CurvePosition(hardness, hardnessMinValue, hardnessMaxValue, hardnessExponentFactor);
    }

    // One-time wiring; the customisation panel calls it from its own set-up.
    void Initialize();
    // Each time the customisation panel shows or hides.
    void Setup(bool isShow);
    void SelectPage(int tabCellIndex);
    void UpdataToolData(const std::vector<PaintToolPtr>& list);
    void UpdateCurrentTool(const PaintToolPtr& tool);
    void SelectPaintTool(const PaintToolPtr& tool);
    PaintToolPtr GetSelectedPaintTool() const;
    int SelectedPaintToolIndex(ToolTab tab) const;
    void UpdateStickers(const std::vector<CollectablePtr>& list);
    void UpdatePapers(const std::vector<CollectablePtr>& list);
    void UpdateEquipments(const std::vector<CollectablePtr>& list, const std::string& equippedId);
    void UpdateEquipmentPositionSelected(const std::string& position, const std::string& equippedId);
    void UpdatePaperSelected(const std::string& paperPatternId);
    static SpritePtr LoadToolSprite(const CollectablePtr& tool);
    void ShowColorTab() { SelectPage(0); }
    void ShowStickerPage();
    void Collapse();
    bool IsStickerSelected() const;
    SpritePtr GetSelectedSticker() const;
    void SetEquipmentTabEnable(bool enable);
    void SetColor(const engine::Color& color, bool toggleReadColorOff);
    void SetSize(float v);
    void SetHardness(float v);
    void ToggleReadColor(bool on);
    void OnStickerSliderValueChanged(float v);

    // Handlers of the controls (public so layouts and tests can drive them).
    void OnSizeSliderValueChanged(float v);
    void OnHardnessSliderValueChanged(float v);
    void OnColorChanged(const engine::Color& color);
    void OnToolStateChanged(int index, bool selected);
    void OnPatternCellSelected(int index);
    void OnCollapseSwitched(int index);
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
        v.Field("pageTabs", pageTabs);
        v.Field("paintToolsContainer", paintToolsContainer);
        v.Field("colorPicker", colorPicker);
        v.Field("sizeSlider", sizeSlider);
        v.Field("hardnessSlider", hardnessSlider);
        v.Field("toolObjectSwitch", toolObjectSwitch);
        v.Field("collapseSwitch", collapseSwitch);
        v.Field("readColorSwitch", readColorSwitch);
        v.Field("toolOptionSwitch", toolOptionSwitch);
        v.Field("colorToolsSwitch", colorToolsSwitch);
        v.Field("noOutfitsSwitch", noOutfitsSwitch);
        v.Field("stickerCellContainer", stickerCellContainer);
        v.Field("patternCellContainer", patternCellContainer);
        v.Field("equipmentToolsContainer", equipmentToolsContainer);
        v.Field("equipmentCellContainer", equipmentCellContainer);
        v.Field("readColorButton", readColorButton);
        v.Field("colorToolsButton", colorToolsButton);
        v.Field("plyfoldPainter", plyfoldPainter);
    }

protected:
    void Teardown() override;

private:
    // The selected tab's cell (its image 1 shows the tab's colour or pattern).
    IUIElement* SelectedTabCell() const;
    IUIElement* TabCell(ToolTab tab) const;
    // One cell per icon, each showing its icon in icon slot 0 and, when given, its name in text
    // slot 0; with markMissing a cell's switch 0 is on when its icon is missing.
    void FillGrid(UIElementCellContainer* grid, const std::vector<SpritePtr>& icons, bool markMissing,
                  const std::vector<std::string>* names = nullptr);

    // Sets the wheel (which tells the colour on), or, without a wheel, tells the colour itself.
    void SetWheelColor(const engine::Color& color);

    bool initialized_ = false;
    engine::rx::CompositeDisposable disposables_;
    engine::Event<const engine::Color&>::Token wheelToken_ = 0;
};

}  // namespace plyfold
