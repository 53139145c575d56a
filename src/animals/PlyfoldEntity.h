#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace plyfold {

class InGameItemCollectorCell;

// A world entity over which in-world items (heart bubbles, power-up pickups) are shown. The HUD
// cells that follow it register here while they do.
class PlyfoldEntity : public engine::Component {
public:
    const std::vector<InGameItemCollectorCell*>& attachedCell() const { return attachedCell_; }
    void set_attachedCell(std::vector<InGameItemCollectorCell*> cells) { attachedCell_ = std::move(cells); }

    // Adds the cell unless it is attached already.
    void AttachInGameItemCollectorCell(InGameItemCollectorCell* cell);
    // Removes the cell when it is attached.
    void RemoveInGameItemCollectorCell(InGameItemCollectorCell* cell);

private:
    std::vector<InGameItemCollectorCell*> attachedCell_;
};

}  // namespace plyfold
