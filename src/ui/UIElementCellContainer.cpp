/*
 * Sets up a counted list of element cells and can fill slot 0 of each from authored icons and
 * texts.
 */
#include "ui/UIElementCellContainer.h"

namespace plyfold {

void UIElementCellContainer::Start() {
    if (autoSetup) {
        SetupCells();
        if (defaultSelectFirstOne) SelectFirst();
    }
}

void UIElementCellContainer::InitializeCell(int index) {
    UIElementCell* cell = GetCell<UIElementCell>(index);
    SelectableCellContainer::InitializeCell(index);
    if (!autoInit || !cell || index < 0) return;
    // With two icons and three cells, index 2 fails the size check and its icon slot is left as it
    // is.
    if (static_cast<size_t>(index) < iconSprites.size()) cell->SetIcon(GetIcon(index), 0);
    if (static_cast<size_t>(index) < valueTexts.size()) cell->SetText(GetValueText(index), 0);
}

std::shared_ptr<engine::Sprite> UIElementCellContainer::GetIcon(int idx) const {
    // A bad index gives nullptr here rather than an exception.
    if (idx < 0 || static_cast<size_t>(idx) >= iconSprites.size()) return nullptr;
    return iconSprites[static_cast<size_t>(idx)];
}

std::string UIElementCellContainer::GetValueText(int idx) const {
    if (idx < 0 || static_cast<size_t>(idx) >= valueTexts.size()) return {};
    return valueTexts[static_cast<size_t>(idx)];
}

}  // namespace plyfold
