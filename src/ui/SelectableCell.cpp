/*
 * Clears the selected flag directly on setup and reset, without calling the virtual
 * OnCellDeselected.
 */
#include "ui/SelectableCell.h"

namespace plyfold {

void SelectableCell::Initialize(UICellContainer* container, int index) {
    ButtonUICell::Initialize(container, index);
    selected_ = false;
}

void SelectableCell::Reset() {
    selected_ = false;
    ButtonUICell::Reset();
}

}  // namespace plyfold
