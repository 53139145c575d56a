#pragma once

#include "economy/AttributeSet.h"

#include <cstdint>
#include <string>

namespace plyfold {

// Stub (one unbounded stack per item): the full version adds the slots, the box size and the
// other item operations.
// The player's box of crafting materials, held in the save; effects aimed at materials reach its
// attributes.
class MaterialBox {
public:
    AttributeSet attributes;

    // Unknown items are ignored.
    void AddItem(const std::string& id, int32_t quantity);
    // Spends `quantity` pieces of the item; false and nothing removed when the box holds fewer.
    bool RemoveItem(const std::string& id, int32_t quantity);
    // All pieces of the item.
    float GetItemQuantity(const std::string& itemConfigId) const;
};

}  // namespace plyfold
