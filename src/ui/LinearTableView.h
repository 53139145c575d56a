#pragma once

#include "ui/TableViewBase.h"

#include <vector>

namespace engine {
class HorizontalOrVerticalLayoutGroup;
}

namespace plyfold {

// The line arithmetic the linear table views share: each line's size along the scroll axis
// (every line after the first includes one spacing), running sums computed lazily from the
// first stale line, a binary search for the line at a scroll distance, and the scroll value.
// The views differ in how they find their layout and in the extra lines they keep.
class LinearTableView : public TableViewBase {
public:
    // 0 along x, 1 along y.
    int axisIndex() const { return vertical_ ? 1 : 0; }
    int lineCount() const { return static_cast<int>(m_lineSizes.size()); }
    float LineSize(int line) const { return m_lineSizes[static_cast<size_t>(line)]; }

    // Content size minus the view's own size along the axis.
    float ScrollableValue() const;
    float ScrollValue() const { return m_scrollValue; }
    // Ignored while empty; clamped to the start of the last line; moves the scroll view.
    void SetScrollValue(float value);
    // The setter without the equality shortcut.
    void ForceUpdateScrollValue(float value);
    // Where the line starts (above) or ends, leading padding included.
    float GetScrollValueForLine(int line, bool above);
    virtual float GetCumulativeLineSizes(int line);
    int FindIndexOfLineAtScrollValue(float x);

    void ReloadData() override;
    void NotifyCellDimensionsChanged(int row) override;
    RowRange CalculateCurrentVisibleRange() override;
    void UpdatePaddingElements() override;
    void AddCell(int row, bool atEnd) override;

protected:
    explicit LinearTableView(bool vertical) : vertical_(vertical) {}

    // The layout on the content that places the shown cells; nullptr when there is none.
    virtual engine::HorizontalOrVerticalLayoutGroup* ScrollLayout() const = 0;
    // Finds (or makes) the layout before a reload; false when the view cannot lay out.
    virtual bool EnsureLayout() = 0;
    // Extra lines kept before and after the lines in view.
    virtual int LinesBefore() const { return 0; }
    virtual int LinesAfter() const { return 0; }
    // Whether an added cell's rectangle is sized along the axis (or left to the layout).
    virtual bool SizesCellRect() const { return false; }

    float LeadingPadding() const;
    float PaddingBothSides() const;
    float Spacing() const;
    float ViewSize() const;
    float ContentSize() const;
    // Moves the scroll view to the stored scroll value.
    void MoveScrollView();

    void set_vertical(bool vertical) { vertical_ = vertical; }

    std::vector<float> m_lineSizes;
    std::vector<float> m_cumulativeLineSizes;
    int m_cleanCumulativeIndex = -1;
    float m_scrollValue = 0;
    // Set while the view moves its scroll view, whose change event then comes back to it.
    bool movingScrollView_ = false;

private:
    bool vertical_;
};

}  // namespace plyfold
