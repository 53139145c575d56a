#include "ui/SelectableTableCell.h"

namespace plyfold {

void SelectableTableCell::Initialize() {
    ButtonTableCell::Initialize();
    selected_ = false;
}

void SelectableTableCell::OnCellButtonClicked(int buttonIndex) {
    ButtonTableCell::OnCellButtonClicked(buttonIndex);
    if (buttonIndex == selectButtonIndex && !selected_) onCellSelected.OnNext(CellIndex);
}

}  // namespace plyfold
