#pragma once

#include "economy/AttributeSet.h"

namespace plyfold {

// Stub: the full version adds the slots, the box size and the item operations.
// The player's box of crafting materials; effects aimed at materials reach its attributes.
class MaterialBox {
public:
    AttributeSet attributes;
};

}  // namespace plyfold
