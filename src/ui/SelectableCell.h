#pragma once

#include "ui/ButtonUICell.h"

namespace plyfold {

// A button cell with a selected look. The container decides what a click selects; any button
// of the cell selects it (selectButtonIndex is kept for the cell's owner).
class SelectableCell : public ButtonUICell {
public:
    int selectButtonIndex = 0;

    bool Selected() const { return selected_; }
    int SelectButtonIndex() const { return selectButtonIndex; }

    void Initialize(UICellContainer* container, int index) override;
    void Reset() override;
    virtual void OnCellSelected() { selected_ = true; }
    virtual void OnCellDeselected() { selected_ = false; }

    template <class V>
    void Fields(V& v) {
        ButtonUICell::Fields(v);
        v.Field("selectButtonIndex", selectButtonIndex);
    }

private:
    bool selected_ = false;
};

}  // namespace plyfold
