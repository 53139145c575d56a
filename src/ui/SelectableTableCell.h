#pragma once

#include "engine/rx/Subject.h"
#include "ui/ButtonTableCell.h"

namespace plyfold {

// A button table cell with a selected look: a click on its select button while it is not
// selected asks the controller to select its row.
class SelectableTableCell : public ButtonTableCell {
public:
    engine::rx::Subject<int> onCellSelected;
    int selectButtonIndex = 0;

    bool Selected() const { return selected_; }
    int SelectButtonIndex() const { return selectButtonIndex; }

    void Initialize() override;
    void Reset() override { selected_ = false; }
    void OnCellButtonClicked(int buttonIndex) override;
    virtual void OnCellSelected() { selected_ = true; }
    virtual void OnCellDeselected() { selected_ = false; }

    template <class V>
    void Fields(V& v) {
        ButtonTableCell::Fields(v);
        v.Field("selectButtonIndex", selectButtonIndex);
    }

private:
    bool selected_ = false;
};

}  // namespace plyfold
