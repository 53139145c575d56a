/*
 * Keeps the tool box's widgets, the remembered choices and the painter in step. A choice made in a
 * grid, slider or colour wheel comes back through that widget's event to a handler here, which
 * stores it, updates the swatch on the selected tab and passes it to the painter or to a stream.
 * Code that sets a value goes the same way: it moves the widget if there is one and otherwise
 * calls the handler itself. Initialize must run before this works, and Setup then fills the grids.
 * Each sprite list matches its data list index for index, since cells are identified only by
 * position.
 */
#include "modes/PaintToolBox.h"

#include "app/GameAssetSet.h"
#include "app/UIResourceManager.h"
#include "app/bundles/AssetBundleManager.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/EnumInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "modes/ModePanelUtils.h"
#include "painting/CollectablePaintToolData.h"
#include "painting/IPlyfoldPaintToolColor.h"
#include "painting/IPlyfoldPaintToolHardness.h"
#include "painting/IPlyfoldPaintToolRadius.h"
#include "painting/IPlyfoldPaintToolTexture.h"
#include "painting/PlyfoldPaintToolDataManager.h"
#include "painting/PlyfoldPainter.h"
#include "painting/config/PaintToolConfig.h"
#include "services/SorrelUtils.h"
#include "ui/UIElementCell.h"

#include <algorithm>
#include <cmath>

namespace plyfold {

namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Ties the handler to the group: disposing the group removes it by its token. The Ref is tested
// because the slider may be destroyed before the group is disposed.
void BindSlider(engine::Slider* slider, engine::rx::CompositeDisposable& group, std::function<void(float)> handler) {
    if (!slider) return;
    engine::Ref<engine::Slider> ref(slider);
    auto token = slider->onValueChanged.Add(std::move(handler));
    group.Add(engine::rx::Disposable([ref, token] {
        if (ref) ref->onValueChanged.Remove(token);
    }));
}

// Finds the first component on the tool's object that implements I, or null. UpdateCurrentTool
// uses this to learn which settings a tool supports.
template <class I>
I* FirstBrush(const PaintToolData& tool) {
    if (!tool.toolObject) return nullptr;
    auto brushes = tool.toolObject->GetComponents<I>();
    return brushes.empty() ? nullptr : brushes.front();
}

}  // namespace

// Maps a slider position to a value along a power curve. With min 1, max 9 and exponent 2,
// position 0.5 gives 1 + 8 * 0.25 = 3. Positions outside 0 to 1 are clamped, so for ordinary
// limits the result stays between min and max.
float PaintToolBox::CurveValue(float v, float min, float max, float exponent) {
    return min + (max - min) * std::pow(std::clamp(v, 0.0f, 1.0f), exponent);
}

// The inverse of CurveValue: with min 1, max 9 and exponent 2, the value 3 gives t = 0.25 and
// position 0.5. Values outside the range land on the nearest end.
float PaintToolBox::CurvePosition(float value, float min, float max, float exponent) {
    // An empty or reversed range would divide by zero or flip the curve. Written as a negation,
    // the test also catches a limit that is NaN.
    if (!(max > min)) return 0.0f;
    const float t = std::clamp((value - min) / (max - min), 0.0f, 1.0f);
    // Returns early because a zero exponent would make 1 / exponent divide by zero.
    if (t <= 0.0f || exponent == 0.0f) return 0.0f;
    return std::clamp(std::pow(t, 1.0f / exponent), 0.0f, 1.0f);
}

// For the list {null, a, b}, the id "b" gives 2 and an empty id gives 0. An id that is not in the
// list also falls back to 0.
int PaintToolBox::EquippedCellIndex(const std::vector<CollectablePtr>& list, const std::string& equippedId) {
    for (size_t i = 0; i < list.size(); ++i) {
        // The empty entry stands for "nothing worn".
        const bool matches = list[i] ? (!equippedId.empty() && list[i]->id == equippedId) : equippedId.empty();
        if (matches) return static_cast<int>(i);
    }
    return 0;
}

void PaintToolBox::Initialize() {
    // A second call would bind each handler twice, so every click and slider move would be handled
    // two times.
    if (initialized_) return;
    initialized_ = true;
    engine::Ref<PaintToolBox> self(this);
    if (PlyfoldPainter* painter = plyfoldPainter.get()) {
        // Picking a colour from the picture also switches the read-colour button off, since the
        // pick is done.
        disposables_.Add(painter->onColorRead.Subscribe([self](const engine::Color& c) {
            if (self) self->SetColor(c, true);
        }));
        disposables_.Add(painter->UpdatePaintToolAsObservable().Subscribe([self](const PaintToolPtr& tool) {
            // The switch follows the painter's current tool, so choosing another tool by any route
            // turns it off; so does a null tool.
            if (self) self->ToggleReadColor(tool && tool->isReadColor);
        }));
    }
    if (UIElementCellContainer* tabs = pageTabs.get()) disposables_.Add(tabs->onCellSelected.Subscribe([self](int i) {
            if (self) self->SelectPage(i);
        }));
    BindSlider(sizeSlider.get(), disposables_, [self](float v) {
        if (self) self->OnSizeSliderValueChanged(v);
    });
    BindSlider(hardnessSlider.get(), disposables_, [self](float v) {
        if (self) self->OnHardnessSliderValueChanged(v);
    });
    // This token is kept outside the group, so Teardown has to remove the handler itself.
    if (ColorWheel* wheel = colorPicker.get())
        wheelToken_ = wheel->onColorChanged.Add([self](const engine::Color& c) {
            if (self) self->OnColorChanged(c);
        });
    // Comes after the handler is attached, so the starting colour can reach the swatch and the
    // painter.
    SetWheelColor(lastSelectColor);
    if (UIElementCellContainer* patterns = patternCellContainer.get()) disposables_.Add(patterns->onCellSelected.Subscribe([self](int i) {
            if (self) self->OnPatternCellSelected(i);
        }));
    BindClick(readColorButton.get(), disposables_, [self] {
        if (!self) return;
        // Listeners hear of the click before the painter changes its tool.
        self->OnClickReadColor.OnNext(engine::rx::Unit{});
        if (PlyfoldPainter* painter = self->plyfoldPainter.get()) painter->ToggleReadColor();
    });
    // Restores the colour tool layout that OnClickColorTools stored.
    if (GraphicSwitch* layouts = colorToolsSwitch.get())
        layouts->Switch(static_cast<int>(GameSaveManager::Instance().gameSave->customizationData.colorToolsTypeSelected));
    BindClick(colorToolsButton.get(), disposables_, [self] {
        if (self) self->OnClickColorTools();
    });
    // -1 means no tool has been chosen on that tab yet; UpdataToolData then picks the first one.
    for (ToolTab tab : engine::Enum::Values<ToolTab>())
        if (tab != ToolTab::none) lastSelectedToolOfPage[tab] = -1;
    if (UIElementCellContainer* tools = paintToolsContainer.get())
        disposables_.Add(tools->onCellStateChanged.Subscribe([self](const std::pair<int, bool>& state) {
            if (self) self->OnToolStateChanged(state.first, state.second);
        }));
    if (UIElementCellContainer* items = equipmentCellContainer.get()) {
        // Clicks are only used for analytics; what the animal wears follows the selection stream
        // below.
        disposables_.Add(items->CellButtonClicked.Subscribe([self](const ButtonUICellContainer::ButtonEventArgs& e) {
            if (self && e.sender) self->OnEquipmentCellClicked(e.cellIndex);
        }));
        disposables_.Add(items->onCellSelected.Subscribe([self](int i) {
            if (!self) return;
            // An index outside the list sends null, the same value as the empty first entry, so
            // listeners see "nothing worn" in both cases.
            const bool inList = i >= 0 && static_cast<size_t>(i) < self->equipments.size();
            self->OnEquipmentSelected.OnNext(inList ? self->equipments[static_cast<size_t>(i)] : nullptr);
        }));
    }
    if (UIElementCellContainer* grid = stickerCellContainer.get()) disposables_.Add(grid->onCellSelected.Subscribe([self](int i) {
            if (self) self->OnStickerSelected.OnNext(i);
        }));
    if (UIElementCellContainer* grid = equipmentToolsContainer.get())
        disposables_.Add(grid->onCellSelected.Subscribe([self](int i) {
            if (self) self->OnEquipmentPositionSelected.OnNext(i);
        }));
    if (GraphicSwitch* collapse = collapseSwitch.get()) disposables_.Add(collapse->onSwitch.Subscribe([self](int i) {
            if (self) self->OnCollapseSwitched(i);
        }));
}

// The grids are filled only when the box is shown. The page, fold state and wheel are set in both
// cases.
void PaintToolBox::Setup(bool isShow) {
    if (isShow) {
        if (PlyfoldPainter* painter = plyfoldPainter.get()) UpdataToolData(painter->GetToolDataForPage(selectedPage));
        auto* tools = PlyfoldPaintToolDataManager::Instance();
        UpdateStickers(tools->GetPaintToolDataForType(PaintToolType::Sticker, true));
        UpdatePapers(tools->GetPaintToolDataForType(PaintToolType::Paper, true));
        // Opens the box with no pattern cell marked, while equipment starts at its first position.
        if (UIElementCellContainer* patterns = patternCellContainer.get()) patterns->DeselectLast();
        if (UIElementCellContainer* positions = equipmentToolsContainer.get()) positions->Select(0);
        // Each tab shows the picture named after its tab.
        if (UIElementCellContainer* tabs = pageTabs.get())
            tabs->ForeachCell([tabs](int index, UIElementCell* cell) {
                if (cell) cell->SetIcon(UIResourceManager::Instance()->LoadIcon(tabs->GetValueText(index)), 0);
            });
    }
    // When page 0 is already open this call flips the fold state, so the explicit Switch below has
    // to come after it to settle the box open or folded.
    SelectPage(0);
    if (GraphicSwitch* collapse = collapseSwitch.get()) collapse->Switch(isShow);
    if (ColorWheel* wheel = colorPicker.get()) wheel->interactable = isShow;
}

void PaintToolBox::SelectPage(int tabCellIndex) {
    UIElementCellContainer* tabs = pageTabs.get();
    // The cell's text names its tab. Text that does not parse falls back to using the index itself
    // as the tab value.
    const auto parsed = tabs ? engine::Enum::TryParse<ToolTab>(tabs->GetValueText(tabCellIndex)) : std::nullopt;
    const ToolTab tab = parsed ? *parsed : static_cast<ToolTab>(tabCellIndex);
    if (GraphicSwitch* pages = toolObjectSwitch.get()) pages->Switch(tabCellIndex);
    GraphicSwitch* collapse = collapseSwitch.get();
    if (tab == selectedPage) {
        // Tapping the open tab folds or unfolds the box.
        if (collapse) collapse->Next();
        return;
    }
    // Opening another tab always unfolds the box.
    if (collapse) collapse->Switch(true);
    // Must run before selectedPage changes, because SelectedTabCell looks the cell up through it;
    // later it would clear the new tab's swatch.
    if (IUIElement* previous = SelectedTabCell()) previous->SetSwitch(false, 2);
    selectedPage = tab;
    // Sent last, so listeners that read selectedPage already see the new tab.
    OnChangePage.OnNext(tab);
}

// Index 0 is the folded state, so the flag sent with the page is true when the box has just been
// folded.
void PaintToolBox::OnCollapseSwitched(int index) { OnPageCollapse.OnNext({selectedPage, index == 0}); }

void PaintToolBox::UpdataToolData(const std::vector<PaintToolPtr>& list) {
    paintToolData = list;
    // Tabs with a value below 2 show a grid of tools to choose from. The others have no tool grid,
    // so the first tool in the list is applied directly.
    if (static_cast<int>(selectedPage) < 2) {
        UIElementCellContainer* grid = paintToolsContainer.get();
        if (!grid) return;
        std::vector<SpritePtr> icons;
        std::vector<std::string> names;
        // A null tool still gets an empty icon and name, so a cell's index stays the index into
        // paintToolData.
        for (const PaintToolPtr& tool : list) {
            icons.push_back(tool ? UIResourceManager::Instance()->LoadIcon(tool->name) : nullptr);
            names.push_back(tool ? tool->name : std::string());
        }
        FillGrid(grid, icons, false, &names);
        // Returns to the tool last used on this tab: a remembered 3 selects cell 3, and -1 selects
        // cell 0. The selection then reaches OnToolStateChanged through the grid's stream.
        const int remembered = SelectedPaintToolIndex(selectedPage);
        grid->Select(remembered >= 0 ? remembered : 0);
        return;
    }
    if (!list.empty()) UpdateCurrentTool(list.front());
}

// The grid reports cells being deselected as well; those are dropped, so only the newly chosen
// tool is applied.
void PaintToolBox::OnToolStateChanged(int index, bool selected) {
    if (!selected || index < 0 || static_cast<size_t>(index) >= paintToolData.size()) return;
    const PaintToolPtr& tool = paintToolData[static_cast<size_t>(index)];
    if (!tool) return;
    // Filed under the tool's own page, which is what lets each tab return to its own last tool.
    lastSelectedToolOfPage[tool->page] = index;
    if (GraphicSwitch* options = toolOptionSwitch.get()) options->Switch(static_cast<int>(tool->option));
    IUIElement* cell = TabCell(tool->page);
    switch (tool->option) {
        // A colour tool shows a flat colour, so the pattern picture is taken off the swatch. The
        // wheel is set first, so CurrentColor already gives the remembered colour.
        case ToolOption::color_picker:
            SetWheelColor(lastSelectColor);
            if (cell) {
                if (engine::Image* swatch = cell->GetImage(1)) {
                    swatch->set_spriteAsset(nullptr);
                    swatch->set_color(colorPicker ? colorPicker->CurrentColor() : lastSelectColor);
                }
                cell->SetSwitch(true, 2);
            }
            break;
        // White leaves the pattern picture on the swatch untinted.
        case ToolOption::select_menu:
            if (cell) {
                if (engine::Image* swatch = cell->GetImage(1)) swatch->set_color(kWhite);
                cell->SetSwitch(true, 2);
            }
            break;
        case ToolOption::none:
            if (cell) cell->SetSwitch(false, 2);
            break;
    }
    // Listeners get the tool before its colour, size and hardness are sent on, so one that hands
    // the tool to the painter does so before those settings arrive.
    OnPaintToolSelected.OnNext(tool);
    UpdateCurrentTool(tool);
}

// Brings the controls in line with what the tool supports, testing each brush interface in turn.
// Settings the tool lacks are left as they were.
void PaintToolBox::UpdateCurrentTool(const PaintToolPtr& tool) {
    if (!tool) return;
    if (FirstBrush<IPlyfoldPaintToolColor>(*tool)) {
        if (tool->option == ToolOption::color_picker) {
            SetWheelColor(lastSelectColor);
        } else {
            // A tool that takes colour but offers no picker paints in white. This goes past
            // OnColorChanged on purpose of its effect: lastSelectColor is kept, and the next
            // picker tool gets it back.
            if (IUIElement* cell = SelectedTabCell())
                if (engine::Image* swatch = cell->GetImage(1)) swatch->set_color(kWhite);
            if (PlyfoldPainter* painter = plyfoldPainter.get()) painter->SetPaintToolColor(kWhite);
        }
    }
    // Selects the remembered pattern again so it is sent out for the new tool. Without a grid the
    // handler is called directly.
    if (FirstBrush<IPlyfoldPaintToolTexture>(*tool) && tool->option == ToolOption::select_menu) {
        if (UIElementCellContainer* patterns = patternCellContainer.get())
            patterns->Select(lastSelectPatternIdx);
        else
            OnPatternCellSelected(lastSelectPatternIdx);
    }
    // The brush stores a radius, but SetSize takes a slider position, so the value is converted
    // first and turned back into a size on its way to the painter.
    if (auto* radius = FirstBrush<IPlyfoldPaintToolRadius>(*tool)) SetSize(SizePosition(radius->Radius()));
    if (auto* hardness = FirstBrush<IPlyfoldPaintToolHardness>(*tool)) SetHardness(HardnessPosition(hardness->Hardness()));
}

// Tools are compared by pointer, so the argument must be the very object held in the current list;
// anything else is ignored.
void PaintToolBox::SelectPaintTool(const PaintToolPtr& tool) {
    const auto it = std::find(paintToolData.begin(), paintToolData.end(), tool);
    if (it == paintToolData.end()) return;
    const int index = static_cast<int>(it - paintToolData.begin());
    if (UIElementCellContainer* grid = paintToolsContainer.get())
        grid->Select(index);
    else
        OnToolStateChanged(index, true);
}

// Null when nothing was chosen on this tab, or when the remembered index lies beyond the list now
// loaded.
PaintToolBox::PaintToolPtr PaintToolBox::GetSelectedPaintTool() const {
    const int index = SelectedPaintToolIndex(selectedPage);
    if (index < 0 || static_cast<size_t>(index) >= paintToolData.size()) return nullptr;
    return paintToolData[static_cast<size_t>(index)];
}

int PaintToolBox::SelectedPaintToolIndex(ToolTab tab) const {
    const auto it = lastSelectedToolOfPage.find(tab);
    return it == lastSelectedToolOfPage.end() ? -1 : it->second;
}

void PaintToolBox::FillGrid(UIElementCellContainer* grid, const std::vector<SpritePtr>& icons, bool markMissing,
                            const std::vector<std::string>* names) {
    if (!grid) return;
    // The count, pictures and texts must all be set before ReloadCell, which rebuilds the cells
    // from them. Texts are cleared when no names are given, so none remain from an earlier fill.
    grid->numberOfCell = static_cast<int>(icons.size());
    grid->iconSprites = icons;
    grid->valueTexts = names ? *names : std::vector<std::string>();
    grid->ReloadCell();
    // Each cell gets its picture (and name) here: a layout whose grid does not fill its own cells
    // (autoInit off) would otherwise show empty cells.
    for (size_t i = 0; i < icons.size(); ++i) {
        auto* cell = grid->GetCell<UIElementCell>(static_cast<int>(i));
        if (!cell) continue;
        cell->SetIcon(icons[i], 0);
        if (names && i < names->size()) cell->SetText((*names)[i], 0);
        // Set on every cell, both on and off, so a cell reused from an earlier fill does not keep
        // an old mark.
        if (markMissing) cell->SetSwitch(icons[i] == nullptr, 0);
    }
}

void PaintToolBox::UpdateStickers(const std::vector<CollectablePtr>& list) {
    stickers = list;
    stickerSprites.clear();
    // An item without a picture still adds a null entry. GetSelectedSticker relies on the cell
    // index and the sprite index being the same.
    for (const CollectablePtr& item : list) stickerSprites.push_back(LoadToolSprite(item));
    FillGrid(stickerCellContainer.get(), stickerSprites, false);
    if (UIElementCellContainer* grid = stickerCellContainer.get()) grid->Select(0);
}

// Papers without a picture are marked as missing. Unlike the stickers, no cell is selected here.
void PaintToolBox::UpdatePapers(const std::vector<CollectablePtr>& list) {
    plyfoldPapers = list;
    plyfoldPaperSprites.clear();
    for (const CollectablePtr& item : list) plyfoldPaperSprites.push_back(LoadToolSprite(item));
    FillGrid(patternCellContainer.get(), plyfoldPaperSprites, true);
}

void PaintToolBox::UpdateEquipments(const std::vector<CollectablePtr>& list, const std::string& equippedId) {
    // Cell 0 is the empty entry for wearing nothing, so item 0 of `list` sits in cell 1 and two
    // items make three cells.
    equipments.assign(1, nullptr);
    equipments.insert(equipments.end(), list.begin(), list.end());
    equipmentSprites.clear();
    for (const CollectablePtr& item : equipments) equipmentSprites.push_back(item ? LoadToolSprite(item) : nullptr);
    FillGrid(equipmentCellContainer.get(), equipmentSprites, true);
    if (UIElementCellContainer* grid = equipmentCellContainer.get()) grid->Select(EquippedCellIndex(equipments, equippedId));
    // Tests `list` and not `equipments`, which always holds at least the empty entry.
    if (GraphicSwitch* none = noOutfitsSwitch.get()) none->Switch(list.empty());
}

void PaintToolBox::UpdateEquipmentPositionSelected(const std::string& position, const std::string& equippedId) {
    UpdateEquipments(PlyfoldPaintToolDataManager::Instance()->GetEquipmentPaintToolDataForType(PaintToolType::Equipment, position, true),
                     equippedId);
}

// Matches by the sprite's name. An empty id selects the first cell, and an id with no matching
// sprite leaves the selection unchanged.
void PaintToolBox::UpdatePaperSelected(const std::string& paperPatternId) {
    UIElementCellContainer* grid = patternCellContainer.get();
    if (paperPatternId.empty()) {
        if (grid) grid->Select(0);
        return;
    }
    for (size_t i = 0; i < plyfoldPaperSprites.size(); ++i) {
        if (plyfoldPaperSprites[i] && plyfoldPaperSprites[i]->name() == paperPatternId) {
            if (grid) grid->Select(static_cast<int>(i));
            return;
        }
    }
}

// The type comes from the config entry, not from the item, and decides where the picture is: a
// sticker with the id "star" loads "Textures/Sticker/star". An id missing from the config gives
// null.
PaintToolBox::SpritePtr PaintToolBox::LoadToolSprite(const CollectablePtr& tool) {
    if (!tool) return nullptr;
    const auto* table = GameConfigManager::Instance().paintToolConfig.GetDict();
    const auto* found = table ? table->find(tool->id) : nullptr;
    if (!found || !*found) return nullptr;
    auto& bundles = AssetBundleManager::Instance();
    switch ((*found)->type) {
        case PaintToolType::Equipment: {
            // Equipment has no loose picture; its icon is taken from the item's asset set, which
            // may fail to load.
            auto set = bundles.LoadAsset<GameAssetSet>("GameAssetSet/Equipment/" + tool->id);
            return set ? set->icon() : nullptr;
        }
        case PaintToolType::Paper:
            return bundles.LoadAsset<engine::Sprite>("Textures/PaperPattern/" + tool->id);
        case PaintToolType::Sticker:
            return bundles.LoadAsset<engine::Sprite>("Textures/Sticker/" + tool->id);
    }
    return nullptr;
}

// Drops the choice UpdateStickers makes when it fills the grid, so the page opens with no sticker
// picked.
void PaintToolBox::ShowStickerPage() {
    if (UIElementCellContainer* grid = stickerCellContainer.get()) grid->DeselectLast();
    if (GraphicSwitch* collapse = collapseSwitch.get()) collapse->Switch(true);
}

void PaintToolBox::Collapse() {
    GraphicSwitch* collapse = collapseSwitch.get();
    // A box that is already folded is left alone, so no second fold can reach OnPageCollapse.
    if (collapse && collapse->CurrentIndex() != 0) collapse->Switch(0);
}

bool PaintToolBox::IsStickerSelected() const {
    const UIElementCellContainer* grid = stickerCellContainer.get();
    return grid && grid->LastSelectedCellIndex() >= 0;
}

// Null when nothing is selected, and also when the selected sticker has no picture.
PaintToolBox::SpritePtr PaintToolBox::GetSelectedSticker() const {
    const UIElementCellContainer* grid = stickerCellContainer.get();
    const int index = grid ? grid->LastSelectedCellIndex() : -1;
    if (index < 0 || static_cast<size_t>(index) >= stickerSprites.size()) return nullptr;
    return stickerSprites[static_cast<size_t>(index)];
}

void PaintToolBox::SetEquipmentTabEnable(bool enable) {
    UIElementCellContainer* tabs = pageTabs.get();
    UICell* cell = tabs ? tabs->GetCell(static_cast<int>(ToolTab::tab_accessory)) : nullptr;
    if (cell) cell->gameObject()->SetActive(enable);
}

void PaintToolBox::SetColor(const engine::Color& color, bool toggleReadColorOff) {
    SetWheelColor(color);
    if (toggleReadColorOff) ToggleReadColor(false);
}

// Setting the wheel relies on its change event to reach OnColorChanged. Without a wheel the
// handler is called here with the same kind of colour, so an alpha of 0.4 becomes 1.
void PaintToolBox::SetWheelColor(const engine::Color& color) {
    if (ColorWheel* wheel = colorPicker.get()) {
        wheel->SetColor(color);
        return;
    }
    // The wheel keeps only hue, saturation and value: what it hands on is opaque.
    OnColorChanged(engine::Color{color.r, color.g, color.b, 1.0f});
}

// Remembers the colour as well as applying it, which is how it survives a switch to a tool without
// a picker.
void PaintToolBox::OnColorChanged(const engine::Color& color) {
    lastSelectColor = color;
    if (IUIElement* cell = SelectedTabCell())
        if (engine::Image* swatch = cell->GetImage(1)) swatch->set_color(color);
    if (PlyfoldPainter* painter = plyfoldPainter.get()) painter->SetPaintToolColor(color);
}

// The index is stored even when it is outside the list; the swatch and the listeners then get
// null, meaning no pattern.
void PaintToolBox::OnPatternCellSelected(int index) {
    lastSelectPatternIdx = index;
    const SpritePtr sprite =
        index >= 0 && static_cast<size_t>(index) < plyfoldPaperSprites.size() ? plyfoldPaperSprites[static_cast<size_t>(index)] : nullptr;
    if (IUIElement* cell = SelectedTabCell())
        if (engine::Image* swatch = cell->GetImage(1)) swatch->set_spriteAsset(sprite);
    OnPatternSelected.OnNext(sprite);
}

// Takes a slider position, not a brush size. SizeAt converts it in the handler.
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
    if (PlyfoldPainter* painter = plyfoldPainter.get()) painter->SetPaintToolSize(SizeAt(v));
}

void PaintToolBox::OnHardnessSliderValueChanged(float v) {
    if (PlyfoldPainter* painter = plyfoldPainter.get()) painter->SetPaintToolHardness(HardnessAt(v));
}

// Stickers use the painter's size setting too, but with their own conversion from the slider
// position.
void PaintToolBox::OnStickerSliderValueChanged(float v) {
    if (PlyfoldPainter* painter = plyfoldPainter.get()) painter->SetPaintToolSize(StickerSizeAt(v));
}

void PaintToolBox::ToggleReadColor(bool on) {
    if (GraphicSwitch* sw = readColorSwitch.get()) sw->Switch(on);
}

void PaintToolBox::OnClickColorTools() {
    GraphicSwitch* layouts = colorToolsSwitch.get();
    if (!layouts) return;
    layouts->Next();
    // Read after Next(), so the stored index is the layout now showing.
    GameSaveManager::Instance().gameSave->customizationData.colorToolsTypeSelected = layouts->CurrentIndex();
}

void PaintToolBox::OnEquipmentCellClicked(int cellIndex) {
    if (cellIndex < 0 || static_cast<size_t>(cellIndex) >= equipments.size()) return;
    const CollectablePtr& item = equipments[static_cast<size_t>(cellIndex)];
    // The empty "nothing worn" cell is not logged.
    if (!item) return;
    // Stays empty when the item has no entry in the equipment config; the event is sent all the
    // same.
    std::string position;
    if (const auto* table = GameConfigManager::Instance().animalEquipmentConfig.GetDict())
        if (const auto* found = table->find(item->id)) position = (*found)->position;
    AnalyticsParameters parameters;
    parameters.Set("id", item->id);
    parameters.Set("position", position);
    SorrelUtils::LogEvent("customization_equip", parameters);
}

// Uses the tab's numeric value as the cell index, so the cells in pageTabs must be kept in ToolTab
// order. Null without a tab container, which callers have to test.
IUIElement* PaintToolBox::TabCell(ToolTab tab) const {
    UIElementCellContainer* tabs = pageTabs.get();
    return tabs ? tabs->GetCell<UIElementCell>(static_cast<int>(tab)) : nullptr;
}

IUIElement* PaintToolBox::SelectedTabCell() const { return TabCell(selectedPage); }

void PaintToolBox::Teardown() {
    // The wheel's handler is not part of the group and is removed by its token. Clearing the token
    // to 0 makes a repeated call skip this step.
    if (colorPicker && wheelToken_) colorPicker->onColorChanged.Remove(wheelToken_);
    wheelToken_ = 0;
    disposables_.Dispose();
}

}  // namespace plyfold
