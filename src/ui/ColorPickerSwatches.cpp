/*
 * Turns a list of colours into grid cells, and a cell tap into either a new wheel colour or a new
 * list entry. Start subscribes to the taps, appends the presets and fills the grid; from then on
 * SelectColor changes the list and ReloadSwatches redraws from it. Cell index and list index are
 * the same number throughout.
 */
#include "ui/ColorPickerSwatches.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/UIElementCell.h"

#include <algorithm>

namespace plyfold {

namespace {

constexpr engine::Color kAddCellGrey{0.6f, 0.6f, 0.6f, 1.0f};

}  // namespace

void ColorPickerSwatches::Start() {
    if (UIElementCellContainer* grid = swatchesContainer.get()) {
        // The handler holds a Ref and checks it, so a tap that comes after this component is gone
        // does nothing.
        engine::Ref<ColorPickerSwatches> self(this);
        disposables_.Add(grid->onCellSelected.Subscribe([self](int index) {
            if (self) self->SelectColor(index);
        }));
    }
    colorsInList.insert(colorsInList.end(), presetColors.begin(), presetColors.end());
    ReloadSwatches();
}

void ColorPickerSwatches::Teardown() {
    disposables_.Dispose();
}

int ColorPickerSwatches::CellCount() const {
    const int count = static_cast<int>(colorsInList.size());
    // With limit 4, two colours give 3 cells, the last being the add cell; four or five colours
    // give 4 cells and no add cell. A negative limit gives 0.
    return count >= limit ? std::max(limit, 0) : count + 1;
}

void ColorPickerSwatches::ReloadSwatches() {
    UIElementCellContainer* grid = swatchesContainer.get();
    if (!grid) return;
    grid->numberOfCell = CellCount();
    grid->ReloadCell();
    const int count = static_cast<int>(colorsInList.size());
    for (int i = 0; i < grid->numberOfCell; ++i) {
        UIElementCell* cell = grid->GetCell<UIElementCell>(i);
        if (!cell) continue;
        const bool isColor = i < count;
        if (engine::Image* swatch = cell->GetImage(0))
            swatch->set_color(isColor ? colorsInList[static_cast<size_t>(i)] : kAddCellGrey);
        cell->SetSwitch(isColor ? kColorState : kAddState, 0);
    }
}

void ColorPickerSwatches::SelectColor(int index) {
    ColorWheel* wheel = colorPicker.get();
    if (index >= 0 && index < static_cast<int>(colorsInList.size())) {
        if (!wheel) return;
        const glm::vec3 hsv = ColorWheel::ColorToHsv(colorsInList[static_cast<size_t>(index)]);
        wheel->hue = hsv.x;
        wheel->saturation = hsv.y;
        wheel->value = hsv.z;
        // Redrawing tells the colour on, so the painter follows the swatch.
        wheel->UpdateColor();
        return;
    }
    // An index at or past the end of the list counts as the add cell.
    if (index < 0 || !wheel) return;
    colorsInList.push_back(wheel->CurrentColor());
    ReloadSwatches();
}

}  // namespace plyfold
