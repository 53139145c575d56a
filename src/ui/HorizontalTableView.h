#pragma once

#include "engine/scene/Ref.h"
#include "ui/LinearTableView.h"

namespace engine {
class HorizontalLayoutGroup;
}

namespace plyfold {

// A horizontal table over an authored horizontal layout (its padding and spacing), showing
// exactly the columns in view; its spacers are named after the sides they stand for.
class HorizontalTableView : public LinearTableView {
public:
    HorizontalTableView();

    float scrollableWidth() const { return ScrollableValue(); }
    float scrollX() const { return ScrollValue(); }
    void set_scrollX(float value) { SetScrollValue(value); }
    float GetScrollXForColumn(int column, bool above) { return GetScrollValueForLine(column, above); }
    int FindIndexOfCellAtX(float x) { return FindIndexOfLineAtScrollValue(x); }
    float GetCumulativeColWidth(int column) { return GetCumulativeLineSizes(column); }

    void ScrollViewValueChanged(glm::vec2 position) override;

protected:
    void OnCreated() override;
    engine::HorizontalOrVerticalLayoutGroup* ScrollLayout() const override;
    bool EnsureLayout() override;

    engine::Ref<engine::HorizontalLayoutGroup> m_horizontalLayoutGroup;

private:
    bool reportedMissingLayout_ = false;
};

}  // namespace plyfold
