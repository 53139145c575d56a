#include "world/MaterialBox.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"

namespace plyfold {

namespace {

engine::rx::ReactiveCollection<PlyfoldItemData>& Slots() {
    return GameSaveManager::Instance().gameSave->materialBoxData.items;
}

}  // namespace

void MaterialBox::AddItem(const std::string& id, int32_t quantity) {
    // The table logs an unknown id.
    if (quantity <= 0 || !GameConfigManager::Instance().itemConfig[id]) return;
    auto& slots = Slots();
    for (size_t i = 0; i < slots.Count(); ++i) {
        if (slots[i].id != id) continue;
        PlyfoldItemData slot = slots[i];
        slot.quantity += quantity;
        slots.Set(i, slot);
        return;
    }
    slots.Add(PlyfoldItemData{id, quantity});
}

bool MaterialBox::RemoveItem(const std::string& id, int32_t quantity) {
    if (GetItemQuantity(id) < static_cast<float>(quantity)) return false;
    auto& slots = Slots();
    for (size_t i = slots.Count(); i-- > 0 && quantity > 0;) {
        if (slots[i].id != id) continue;
        PlyfoldItemData slot = slots[i];
        const int32_t taken = slot.quantity < quantity ? slot.quantity : quantity;
        slot.quantity -= taken;
        quantity -= taken;
        if (slot.quantity == 0)
            slots.RemoveAt(i);
        else
            slots.Set(i, slot);
    }
    return true;
}

float MaterialBox::GetItemQuantity(const std::string& itemConfigId) const {
    float total = 0;
    const auto& slots = Slots();
    for (size_t i = 0; i < slots.Count(); ++i)
        if (slots[i].id == itemConfigId) total += static_cast<float>(slots[i].quantity);
    return total;
}

}  // namespace plyfold
