/*
 * Attaching keeps nulls and duplicates out of the cell list, while set_attachedCell takes its list
 * unchecked; removal drops each occurrence and ignores an unknown cell.
 */
#include "animals/PlyfoldEntity.h"

#include <algorithm>

namespace plyfold {

void PlyfoldEntity::AttachInGameItemCollectorCell(InGameItemCollectorCell* cell) {
    if (!cell || std::find(attachedCell_.begin(), attachedCell_.end(), cell) != attachedCell_.end()) return;
    attachedCell_.push_back(cell);
}

void PlyfoldEntity::RemoveInGameItemCollectorCell(InGameItemCollectorCell* cell) {
    attachedCell_.erase(std::remove(attachedCell_.begin(), attachedCell_.end(), cell), attachedCell_.end());
}

}  // namespace plyfold
