/*
 * Shows rows of differing sizes along one axis and keeps cells only for the rows near the view.
 * ReloadData stores a size per row, and running sums of these sizes, built on demand, turn a
 * scroll value into a row and back. The visible range comes from those sums, AddCell fills it, and
 * two placeholders stand in for the rows before and after. A stored size includes the gap before
 * its row, except for row 0, and the methods here add or remove the gap by that rule.
 */
#include "ui/LinearTableView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "ui/ITableViewDataSource.h"

#include <algorithm>
#include <cmath>

namespace plyfold {

namespace {

float AxisOf(glm::vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

float RectSize(const engine::RectTransform* rt, int axis) {
    if (!rt) return 0;
    engine::Rect r = rt->rect();
    return axis == 0 ? r.width : r.height;
}

}  // namespace

float LinearTableView::LeadingPadding() const {
    engine::HorizontalOrVerticalLayoutGroup* layout = ScrollLayout();
    if (!layout) return 0;
    return vertical_ ? layout->padding().top : layout->padding().left;
}

float LinearTableView::PaddingBothSides() const {
    engine::HorizontalOrVerticalLayoutGroup* layout = ScrollLayout();
    if (!layout) return 0;
    return vertical_ ? layout->padding().top + layout->padding().bottom : layout->padding().left + layout->padding().right;
}

float LinearTableView::Spacing() const {
    engine::HorizontalOrVerticalLayoutGroup* layout = ScrollLayout();
    return layout ? layout->spacing() : 0;
}

float LinearTableView::ViewSize() const { return RectSize(ownRect(), axisIndex()); }
float LinearTableView::ContentSize() const { return RectSize(content(), axisIndex()); }

// Negative when the content is smaller than the view: 300 in a view of 400 gives -100, which
// SetScrollValue raises to 0 and MoveScrollView takes as nothing to scroll.
float LinearTableView::ScrollableValue() const { return ContentSize() - ViewSize(); }

void LinearTableView::SetScrollValue(float value) {
    if (isEmpty()) return;
    // Never past the start of the last line, nor past what the scroll view can show: a value
    // beyond that would pick rows the view does not show (content that fits the view has 0).
    float maxValue = std::max(0.0f, std::min(GetScrollValueForLine(lineCount() - 1, true), ScrollableValue()));
    value = std::clamp(value, 0.0f, maxValue);
    if (value == m_scrollValue) return;
    m_requiresRefresh = true;
    m_scrollValue = value;
    MoveScrollView();
}

void LinearTableView::MoveScrollView() {
    engine::ScrollView* sv = scrollRect();
    float scrollable = ScrollableValue();
    // Content no larger than the view has nowhere to go: it stays at its start instead of
    // taking a position divided by a scrollable size of zero.
    if (!sv || scrollable <= 0) return;
    float normalised = std::clamp(m_scrollValue / scrollable, 0.0f, 1.0f);
    // Raised while the position is set, so that a change callback can tell the table's own move
    // from the user's and leave m_scrollValue alone.
    movingScrollView_ = true;
    // Vertical positions run from 1 at the top down to 0, against the scroll value: 100 of 400 is
    // 0.75 vertically and 0.25 horizontally.
    if (vertical_)
        sv->set_verticalNormalizedPosition(1.0f - normalised);
    else
        sv->set_horizontalNormalizedPosition(normalised);
    movingScrollView_ = false;
}

void LinearTableView::ForceUpdateScrollValue(float value) {
    // SetScrollValue returns early on an unchanged value. No clamped value equals -1, so the same
    // value is applied again.
    m_scrollValue = -1;
    SetScrollValue(value);
}

// Sums up to m_cleanCumulativeIndex are valid, and the loop extends them just as far as needed.
// Sizes of 50, 60 and 60 give 50, 110 and 170; a line out of range gives 0.
float LinearTableView::GetCumulativeLineSizes(int line) {
    if (line < 0 || line >= lineCount()) return 0;
    while (m_cleanCumulativeIndex < line) {
        int k = ++m_cleanCumulativeIndex;
        auto ku = static_cast<size_t>(k);
        m_cumulativeLineSizes[ku] = m_lineSizes[ku] + (k >= 1 ? m_cumulativeLineSizes[ku - 1] : 0.0f);
    }
    return m_cumulativeLineSizes[static_cast<size_t>(line)];
}

float LinearTableView::GetScrollValueForLine(int line, bool above) {
    if (lineCount() == 0) return LeadingPadding();
    line = std::clamp(line, 0, lineCount() - 1);
    float value = GetCumulativeLineSizes(line) + LeadingPadding();
    if (above) value -= LineSize(line);
    return value;
}

int LinearTableView::FindIndexOfLineAtScrollValue(float x) {
    int lo = 0;
    int hi = lineCount() - 1;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (x <= GetCumulativeLineSizes(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return std::max(lo, 0);
}

void LinearTableView::ReloadData() {
    // A view that cannot lay out has reported why once; it does not ask again every frame.
    if (!EnsureLayout()) {
        m_requiresReload = false;
        return;
    }
    int n = m_dataSource ? std::max(0, m_dataSource->GetNumberOfCellsForTableView(this)) : 0;
    m_lineSizes.assign(static_cast<size_t>(n), 0.0f);
    set_isEmpty(n == 0);
    ClearAllCells();
    if (n > 0) {
        m_cumulativeLineSizes.assign(static_cast<size_t>(n), 0.0f);
        m_cleanCumulativeIndex = -1;
        const float spacing = Spacing();
        const int axis = axisIndex();
        // Rows of 50 with a gap of 10 are stored as 50, 60 and 60.
        for (int i = 0; i < n; ++i)
            m_lineSizes[static_cast<size_t>(i)] = AxisOf(m_dataSource->GetSizeForCellInTableView(this, i), axis) + (i > 0 ? spacing : 0.0f);
        if (engine::RectTransform* c = content())
            c->SetSizeWithCurrentAnchors(vertical_ ? engine::RectTransform::Axis::Vertical : engine::RectTransform::Axis::Horizontal,
                                         GetCumulativeLineSizes(n - 1) + PaddingBothSides());
        // Runs after the sizes and the content are set, since the visible range and the
        // placeholders are computed from both.
        RecalculateVisibleCellsFromScratch();
    }
    // Also when empty: an empty list is asked again when its owner reloads it, not every frame.
    m_requiresReload = false;
}

RowRange LinearTableView::CalculateCurrentVisibleRange() {
    const int n = lineCount();
    if (n == 0) return {};
    const float s = m_scrollValue;
    const float p = LeadingPadding();
    // Rows begin after the leading padding. With a padding of 20, a scroll value of 5 and a view
    // of 100, start is 0 and hidden is 15, so the view ends at 85 among the rows.
    const float start = std::max(s - p, 0.0f);
    const float hidden = std::max(p - s, 0.0f);
    int first = FindIndexOfLineAtScrollValue(start);
    int last = FindIndexOfLineAtScrollValue(start + ViewSize() - hidden);
    // The range may reach past the view by LinesBefore and LinesAfter but stays within 0 and n -
    // 1.
    int from = std::max(first - LinesBefore(), 0);
    int to = std::min(last + LinesAfter(), n - 1);
    return {from, to - from + 1};
}

void LinearTableView::AddCell(int row, bool atEnd) {
    if (!m_dataSource) return;
    TableViewCell* cell = m_dataSource->GetCellForIndexInTableView(this, row);
    engine::RectTransform* c = content();
    if (!cell || !c) return;
    cell->transform().SetParent(&c->transform(), false);
    auto* element = cell->GetComponent<engine::LayoutElement>();
    if (!element) element = cell->AddComponent<engine::LayoutElement>();
    // The spacing belongs to the gap before the row, not to its cell.
    float size = LineSize(row) - (row > 0 ? Spacing() : 0.0f);
    if (vertical_)
        element->preferredHeightValue = size;
    else
        element->preferredWidthValue = size;
    element->SetDirty();
    if (SizesCellRect())
        if (auto* rt = cell->GetComponent<engine::RectTransform>())
            rt->SetSizeWithCurrentAnchors(vertical_ ? engine::RectTransform::Axis::Vertical : engine::RectTransform::Axis::Horizontal, size);
    RecordVisibleCell(row, cell, atEnd);
    size_t children = c->transform().childCount();
    // The placeholders are expected as first and last child. A row at the front goes to index 1;
    // one at the end goes just before the last child: with 5 children, the new cell counted, that
    // is index 3.
    cell->transform().SetSiblingIndex(atEnd ? (children >= 2 ? children - 2 : 0) : 1);
    if (onCellVisibilityChanged) onCellVisibilityChanged(row, true);
}

void LinearTableView::UpdatePaddingElements() {
    if (m_visibleRange.count == 0) return;
    const int first = m_visibleRange.first;
    const float before = first > 0 ? GetCumulativeLineSizes(first - 1) : 0.0f;
    const float through = GetCumulativeLineSizes(m_visibleRange.Last());
    // The layout adds its own gap before the end placeholder, so one is taken off. Rows of 50, 60,
    // 60 and 60 make 230; with only row 1 in view, before is 50 and after is 230 - 110 - 10 = 110.
    // With the last row in view the result is not above 0 and the placeholder is switched off.
    const float after = ContentSize() - through - PaddingBothSides() - Spacing();
    auto apply = [this](engine::LayoutElement* e, float size) {
        if (!e) return;
        float& value = vertical_ ? e->preferredHeightValue : e->preferredWidthValue;
        // An unchanged spacer needs no new layout pass.
        if (value != size) {
            value = size;
            e->SetDirty();
        }
        if (e->gameObject()->activeSelf() != (size > 0)) e->gameObject()->SetActive(size > 0);
    };
    apply(m_startContentPlaceHolder.get(), before);
    apply(m_endContentPlaceholder.get(), after);
}

void LinearTableView::NotifyCellDimensionsChanged(int row) {
    if (row < 0 || row >= lineCount() || !m_dataSource) return;
    const float spacing = row > 0 ? Spacing() : 0.0f;
    float old = LineSize(row);
    float size = AxisOf(m_dataSource->GetSizeForCellInTableView(this, row), axisIndex()) + spacing;
    m_lineSizes[static_cast<size_t>(row)] = size;
    // The sums from this row on contain the old size; the mark goes back so that they are added up
    // again on demand.
    m_cleanCumulativeIndex = std::min(m_cleanCumulativeIndex, row - 1);
    // Only a row in view has a cell to resize; another gets the new size from AddCell when it is
    // shown.
    if (TableViewCell* cell = GetCellAt(row))
        if (auto* element = cell->GetComponent<engine::LayoutElement>()) {
            if (vertical_)
                element->preferredHeightValue = size - spacing;
            else
                element->preferredWidthValue = size - spacing;
            element->SetDirty();
        }
    // The content changes by the difference alone, so no other row has to be measured again.
    if (engine::RectTransform* c = content())
        c->SetSizeWithCurrentAnchors(vertical_ ? engine::RectTransform::Axis::Vertical : engine::RectTransform::Axis::Horizontal,
                                     ContentSize() + size - old);
    m_requiresRefresh = true;
}

}  // namespace plyfold
