#include "ui/MultiItemCell.h"

#include "app/UIResourceManager.h"
#include "foundation/NumberUtil.h"
#include "ui/UIElementCellContainer.h"

namespace plyfold {

std::string MultiItemCell::QuantityText(const VirtualItem& item, bool showOne) {
    if (item.quantity == engine::BigInteger(1)) return showOne ? "1" : "";
    if (item.metadataString == "GEM") return item.quantity.ToString();
    return NumberUtil::ToFriendlyString(item.quantity);
}

void MultiItemCell::SetItems(const std::vector<VirtualItem>& items) {
    UIElementCellContainer* container = itemContainer.get();
    if (!container) return;
    container->numberOfCell = static_cast<int>(items.size());
    container->ReloadCell();
    container->ForeachCell([&](int i, UIElementCell* cell) {
        if (cell && static_cast<size_t>(i) < items.size()) SetItem(items[static_cast<size_t>(i)], cell);
    });
}

void MultiItemCell::SetItem(const VirtualItem& item, UIElementCell* cell) {
    if (!cell) return;
    cell->SetIcon(UIResourceManager::Instance()->GetVirtualItemIcon(item.type, item.metadataString), 0);
    cell->SetText(QuantityText(item, quantityShowOne), 0);
}

}  // namespace plyfold
