#pragma once

#include "economy/AttributeSet.h"
#include "engine/rx/ReactiveCollection.h"
#include "world/PlyfoldItemData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plyfold {

// The player's crafting materials: a bounded list of slots, each a stack of one item of at most
// 99 pieces. The slots live in the save record (read afresh at every access, so a replaced record
// is followed at once); the number of slots is the attribute "BoxSize", which the box levels'
// effects change.
class MaterialBox {
public:
    using Items = engine::rx::ReactiveCollection<PlyfoldItemData>;

    // The most pieces a slot holds.
    static constexpr int32_t SlotMaxSize = 99;

    // "BoxSize" at the tuning record's base size.
    MaterialBox();

    // The effect target of the material box.
    AttributeSet attributes;
    // Stands in for a missing item when quantities are summed.
    const PlyfoldItemData empty{};

    Items& items() const;
    bool isEmpty() const { return items().Count() == 0; }

    int32_t GetBoxSize() const;
    // A slot past the end counts as full; a slot is full above 98 pieces.
    bool IsSlotFull(int idx) const;
    int32_t GetSlotMaxSize(const std::string& id) const;
    // A free slot, or a slot of the same item that is not full (whatever the quantity).
    bool CanAddItem(const PlyfoldItemData& item) const;
    void AddItem(const PlyfoldItemData& item);
    // Unknown items are ignored; pieces that find no room are dropped.
    void AddItem(const std::string& id, int32_t quantity);
    // Tops up the item's slots in slot order; answers the pieces placed.
    int32_t ConcatToStackPile(const std::string& id, int32_t quantity);
    // New slots while there is room; the rest is dropped.
    void AddItemToAvailableSpace(const std::string& id, int32_t quantity);

    // Removes the whole slot.
    void RemoveItem(int idx);
    // Takes up to `quantity` pieces from the slot (the slot goes when emptied); answers how many.
    int32_t RemoveItem(int idx, int32_t quantity);
    // Spends `quantity` pieces of the item over its slots, last slot first; false and nothing
    // removed when the box holds fewer.
    bool RemoveItem(const std::string& id, int32_t quantity);
    // Every slot of the type; every slot for an empty type.
    void RemoveItemByType(const std::string& itemType);

    // All pieces of the item.
    float GetItemQuantity(const std::string& itemConfigId) const;
    // Copies of the slots of the type, in slot order; every slot for an empty type.
    std::vector<PlyfoldItemData> GetItemsWithType(const std::string& itemType) const;

private:
    static bool IsOfType(const PlyfoldItemData& item, const std::string& itemType);
};

}  // namespace plyfold
