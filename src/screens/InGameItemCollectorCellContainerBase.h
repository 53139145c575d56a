#pragma once

#include "ui/UIElementCellContainer.h"

#include <memory>

namespace plyfold {

struct InGameItemVisualData;

// What a collector cell asks of its container, whatever record type the container lists.
class InGameItemCollectorCellContainerBase : public UIElementCellContainer {
public:
    // None for an index outside the list.
    virtual std::shared_ptr<InGameItemVisualData> GetVisualDataBase(int index) const = 0;
};

}  // namespace plyfold
