/*
 * Keeps stacks of items in the save record's slot list and moves pieces in and out of it. Adding
 * tops up existing stacks first and opens new slots for what is left, while removing by id walks
 * the slots from the end and leaves each one to the removal by index, which drops an emptied slot.
 * A stack is changed on a copy that is then written back through the list. The slot limit comes
 * from an attribute and is tested only when adding.
 */
#include "world/MaterialBox.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/AttrInt.h"
#include "economy/AttributeKeys.h"

#include <algorithm>

namespace plyfold {

MaterialBox::MaterialBox() {
    const GameFormulaConfig* tuning = GameConfigManager::Instance().gameFormulaConfig();
    auto boxSize = std::make_shared<AttrInt>();
    // Set as the base value, so effects can still change the size; without a tuning record the
    // base is 0.
    boxSize->SetBaseValue(tuning ? tuning->baseMaterialBoxSize : 0);
    attributes.Set(AttributeKeys::MaterialBox::BoxSize, boxSize);
}

MaterialBox::Items& MaterialBox::items() const { return GameSaveManager::Instance().gameSave->materialBoxData.items; }

int32_t MaterialBox::GetBoxSize() const { return attributes.GetIntValue(AttributeKeys::MaterialBox::BoxSize); }

bool MaterialBox::IsSlotFull(int idx) const {
    const Items& slots = items();
    if (idx < 0 || static_cast<size_t>(idx) >= slots.Count()) return true;
    return slots[static_cast<size_t>(idx)].quantity > SlotMaxSize - 1;
}

int32_t MaterialBox::GetSlotMaxSize(const std::string& id) const {
    (void)id;
    return SlotMaxSize;
}

bool MaterialBox::CanAddItem(const PlyfoldItemData& item) const {
    const Items& slots = items();
    // Both sides are compared as signed numbers, so a size pushed below zero means no free slot
    // instead of a huge limit.
    if (static_cast<int64_t>(slots.Count()) < GetBoxSize()) return true;
    for (size_t i = 0; i < slots.Count(); ++i)
        if (slots[i].id == item.id && !IsSlotFull(static_cast<int>(i))) return true;
    return false;
}

void MaterialBox::AddItem(const PlyfoldItemData& item) { AddItem(item.id, item.quantity); }

void MaterialBox::AddItem(const std::string& id, int32_t quantity) {
    // The table logs an unknown id.
    if (!GameConfigManager::Instance().itemConfig[id]) return;
    // With stacks of 95 and 40 and 70 pieces to add, this places 4 and 59, and the remaining 7 go
    // to a new slot.
    const int32_t placed = ConcatToStackPile(id, quantity);
    AddItemToAvailableSpace(id, quantity - placed);
}

int32_t MaterialBox::ConcatToStackPile(const std::string& id, int32_t quantity) {
    Items& slots = items();
    int32_t placed = 0;
    for (size_t i = 0; i < slots.Count() && placed < quantity; ++i) {
        PlyfoldItemData slot = slots[i];
        if (slot.id != id || slot.quantity >= SlotMaxSize) continue;
        const int32_t room = std::min(SlotMaxSize - slot.quantity, quantity - placed);
        slot.quantity += room;
        placed += room;
        slots.Set(i, slot);
    }
    return placed;
}

void MaterialBox::AddItemToAvailableSpace(const std::string& id, int32_t quantity) {
    Items& slots = items();
    int32_t remaining = quantity;
    // The size is read again for each new slot; 230 pieces become stacks of 99, 99 and 32 if three
    // slots are free.
    while (remaining > 0 && static_cast<int64_t>(slots.Count()) < GetBoxSize()) {
        const int32_t stack = std::min(remaining, SlotMaxSize);
        slots.Add(PlyfoldItemData{id, stack});
        remaining -= stack;
    }
}

void MaterialBox::RemoveItem(int idx) {
    const Items& slots = items();
    if (idx < 0 || static_cast<size_t>(idx) >= slots.Count()) return;
    RemoveItem(idx, slots[static_cast<size_t>(idx)].quantity);
}

int32_t MaterialBox::RemoveItem(int idx, int32_t quantity) {
    Items& slots = items();
    if (idx < 0 || static_cast<size_t>(idx) >= slots.Count()) return 0;
    const auto at = static_cast<size_t>(idx);
    PlyfoldItemData slot = slots[at];
    const int32_t taken = std::min(quantity, slot.quantity);
    // Nothing to take: a negative request must not add pieces to the slot.
    if (taken <= 0) return 0;
    slot.quantity -= taken;
    if (slot.quantity <= 0) {
        slots.RemoveAt(at);
    } else {
        slots.Set(at, slot);
    }
    return taken;
}

bool MaterialBox::RemoveItem(const std::string& id, int32_t quantity) {
    if (GetItemQuantity(id) < static_cast<float>(quantity)) return false;
    Items& slots = items();
    if (slots.Count() == 0 || quantity <= 0) return true;
    // Last slot first, and only what is owed: the surplus of a partly spent slot stays in it.
    int32_t owed = quantity;
    // Walking backwards matters because RemoveItem may delete slot i, which shifts only slots
    // already visited. With stacks of 99, 99 and 20 and 50 owed, the last gives 20 and disappears,
    // then the second gives 30 and keeps 69.
    for (size_t i = slots.Count(); i-- > 0 && owed > 0;) {
        if (slots[i].id != id) continue;
        owed -= RemoveItem(static_cast<int>(i), owed);
    }
    return true;
}

void MaterialBox::RemoveItemByType(const std::string& itemType) {
    Items& slots = items();
    // Backwards again, so a removal never moves an unchecked slot past the index.
    for (size_t i = slots.Count(); i-- > 0;)
        if (IsOfType(slots[i], itemType)) slots.RemoveAt(i);
}

float MaterialBox::GetItemQuantity(const std::string& itemConfigId) const {
    // Summed as integers and converted once at the end, so rounding cannot build up from slot to
    // slot.
    int64_t total = 0;
    for (const PlyfoldItemData& slot : items())
        if (slot.id == itemConfigId) total += slot.quantity;
    return static_cast<float>(total);
}

std::vector<PlyfoldItemData> MaterialBox::GetItemsWithType(const std::string& itemType) const {
    std::vector<PlyfoldItemData> found;
    for (const PlyfoldItemData& slot : items())
        if (IsOfType(slot, itemType)) found.push_back(slot);
    return found;
}

bool MaterialBox::IsOfType(const PlyfoldItemData& item, const std::string& itemType) {
    // An item without a configuration row matches only the empty type.
    if (itemType.empty()) return true;
    const ItemConfig* config = GameConfigManager::Instance().itemConfig[item.id];
    return config && config->itemType == itemType;
}

}  // namespace plyfold
