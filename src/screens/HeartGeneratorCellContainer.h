#pragma once

#include "screens/InGameItemCollectorCellContainer.h"
#include "world/HeartCollectVisualData.h"

namespace plyfold {

// The heart bubbles over the animals that hold hearts.
class HeartGeneratorCellContainer : public InGameItemCollectorCellContainer<HeartCollectVisualData> {
public:
    template <class V>
    void Fields(V& v) {
        UIElementCellContainer::Fields(v);
    }
};

}  // namespace plyfold
