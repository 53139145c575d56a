/*
 * Fills the cell through the shared reward helpers: SetItems hands over the container and a
 * callback, which leads back to SetItem for a single cell.
 */
#include "ui/MultiItemCell.h"

#include "screens/GameUIUtils.h"
#include "ui/UIElementCellContainer.h"

namespace plyfold {

std::string MultiItemCell::QuantityText(const VirtualItem& item, bool showOne) {
    return GameUIUtils::UIElement::RewardQuantityText(item, showOne);
}

void MultiItemCell::SetItems(const std::vector<VirtualItem>& items) {
    UIElementCellContainer* container = itemContainer.get();
    if (!container) return;
    // Goes through the virtual SetItem, so a subclass can change how one cell is filled.
    GameUIUtils::UIElement::SetItems(*container, items, [this](const VirtualItem& item, UIElementCell* cell) { SetItem(item, cell); });
}

void MultiItemCell::SetItem(const VirtualItem& item, UIElementCell* cell) {
    GameUIUtils::UIElement::SetRewardItemCell(item, cell, quantityShowOne);
}

}  // namespace plyfold
