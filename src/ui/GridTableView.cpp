/*
 * Lays equal cells out in a grid and scrolls them line by line. ReloadData takes the cell count
 * and the size of cell 0 from the data source, derives the cells per line, and fills the line
 * sizes the base works with. The scroll value is then turned into a range of cell indexes, and two
 * placeholders take up the space of the lines outside it. A line's size includes the gap before
 * it, so the outer scroll layout must add none.
 */
#include "ui/GridTableView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/ITableViewDataSource.h"

#include <algorithm>
#include <cmath>

namespace plyfold {

void GridTableView::OnCreated() {
    TableView::OnCreated();
    if (m_startContentPlaceHolder) m_startContentPlaceHolder->transform().SetAsFirstSibling();
    if (m_endContentPlaceholder) m_endContentPlaceholder->transform().SetAsLastSibling();
}

void GridTableView::FindOrCreateLayoutGroup() {
    engine::RectTransform* c = content();
    if (!c) return;
    engine::GameObject* go = c->gameObject();
    // ScrollAxis must be set by now. A group of the other direction is removed before the base
    // step, so a change of axis does not leave two groups arranging the same object.
    if (ScrollAxis == Axis::Vertical) {
        if (auto* h = go->GetComponent<engine::HorizontalLayoutGroup>()) engine::DestroyImmediate(h);
    } else {
        if (auto* v = go->GetComponent<engine::VerticalLayoutGroup>()) engine::DestroyImmediate(v);
    }
    TableView::FindOrCreateLayoutGroup();
    m_gridLayoutGroup = go->GetComponentInChildren<engine::GridLayoutGroup>(true);
    if (!m_gridLayoutGroup) {
        engine::GameObject* grid = engine::GameObject::Create("GridCellContent", gameObject()->scene());
        grid->AddComponent<engine::RectTransform>();
        m_gridLayoutGroup = grid->AddComponent<engine::GridLayoutGroup>();
        grid->transform().SetParent(&c->transform(), false);
    }
    // The gap between lines is carried by the line sizes.
    m_gridLayoutGroup->set_spacing({Spacing, Spacing});
    if (m_scrollLayoutGroup) m_scrollLayoutGroup->set_spacing(0);
}

int GridTableView::CalculateNumOfCellsInLine(glm::vec2 cellSize) {
    engine::GridLayoutGroup* grid = m_gridLayoutGroup.get();
    if (!grid) return 1;
    if (grid->constraint() != engine::GridLayoutGroup::Constraint::Flexible) return std::max(1, grid->constraintCount());
    // Without a fixed count: as many cells as fit across the scroll axis, and never fewer than
    // one, so the line count stays defined.
    auto* rt = grid->GetComponent<engine::RectTransform>();
    bool vertical = ScrollAxis == Axis::Vertical;
    float across = rt ? (vertical ? rt->rect().width : rt->rect().height) : 0.0f;
    // One gap is added to the width because the last cell needs none after it: 320 across with
    // cells of 100 and a gap of 10 gives 330 / 110 = 3, where 320 / 110 would give 2.
    float step = (vertical ? cellSize.x : cellSize.y) + Spacing;
    // Cells without size and without a gap would otherwise lead to a division by zero.
    if (step <= 0) return 1;
    return std::max(1, static_cast<int>(std::floor((across + Spacing) / step)));
}

int GridTableView::NumOfCellsInLine() {
    // A value below 1 means not yet computed. The calculation yields at least 1, so it runs once
    // and ReloadData can divide by the result.
    if (m_numOfCellsInLine < 1) m_numOfCellsInLine = CalculateNumOfCellsInLine(m_cellSize);
    return m_numOfCellsInLine;
}

int GridTableView::FindIndexOfLineAtScrollValue(float x, bool endPoint) {
    float step = CellExtent() + Spacing;
    int line = step > 0 ? static_cast<int>(std::floor(std::max(x, 0.0f) / step)) : 0;
    int perLine = NumOfCellsInLine();
    if (endPoint) return std::min(m_numOfCells - 1, (line + 1) * perLine - 1);
    return std::min(m_numOfCells - 1, line * perLine);
}

void GridTableView::UpdateScrollAxis(Axis axis) {
    ScrollAxis = axis;
    // The old layout and its reference go before FindOrCreateLayoutGroup, which then sets up the
    // new axis; the reload comes last because line sizes are measured along that axis.
    if (engine::HorizontalOrVerticalLayoutGroup* layout = m_scrollLayoutGroup.get()) engine::DestroyImmediate(layout);
    m_scrollLayoutGroup = nullptr;
    FindOrCreateLayoutGroup();
    ApplyScrollAxis();
    ReloadData();
}

void GridTableView::ReloadData() {
    if (!m_scrollLayoutGroup || !m_gridLayoutGroup) FindOrCreateLayoutGroup();
    m_numOfCells = m_dataSource ? std::max(0, m_dataSource->GetNumberOfCellsForTableView(this)) : 0;
    // Cell 0 is asked for even when the count is 0, so a data source must be able to answer for it
    // then.
    m_cellSize = m_dataSource ? m_dataSource->GetSizeForCellInTableView(this, 0) : glm::vec2(0.0f);
    if (m_gridLayoutGroup) m_gridLayoutGroup->set_cellSize(m_cellSize);
    const int perLine = NumOfCellsInLine();
    // Rounds up: 10 cells at 3 per line make 4 lines, the last holding one cell.
    m_numOfLines = (m_numOfCells + perLine - 1) / perLine;
    m_lineSizes.assign(static_cast<size_t>(m_numOfLines), 0.0f);
    set_isEmpty(m_numOfLines == 0);
    ClearAllCells();
    if (m_numOfLines > 0) {
        m_cumulativeLineSizes.assign(static_cast<size_t>(m_numOfLines), 0.0f);
        m_cleanCumulativeIndex = -1;
        // Cells of 100 with a gap of 10 give lines of 100, 110 and 110, which add up to 320.
        for (int i = 0; i < m_numOfLines; ++i) m_lineSizes[static_cast<size_t>(i)] = CellExtent() + (i > 0 ? Spacing : 0.0f);
        if (engine::RectTransform* c = content())
            c->SetSizeWithCurrentAnchors(ScrollAxis == Axis::Vertical ? engine::RectTransform::Axis::Vertical : engine::RectTransform::Axis::Horizontal,
                                         GetCumulativeLineSizes(m_numOfLines - 1) + PaddingBothSides());
        RecalculateVisibleCellsFromScratch();
    }
    m_requiresReload = false;
}

RowRange GridTableView::CalculateCurrentVisibleRange() {
    if (m_numOfCells == 0) return {};
    const float s = m_scrollValue;
    const float p = LeadingPadding();
    // Lines begin after the leading padding, so it is taken off the scroll value. With a padding
    // of 20 and a scroll value of 5, start is 0 and hidden is 15: that much of the view still
    // shows padding and is taken off its far end.
    const float start = std::max(s - p, 0.0f);
    const float hidden = std::max(p - s, 0.0f);
    int from = FindIndexOfLineAtScrollValue(start, false);
    int last = FindIndexOfLineAtScrollValue(start + ViewSize() - hidden, true);
    return {from, last - from + 1};
}

void GridTableView::AddCell(int cell, bool atEnd) {
    if (!m_dataSource || !m_gridLayoutGroup) return;
    TableViewCell* c = m_dataSource->GetCellForIndexInTableView(this, cell);
    if (!c) return;
    c->transform().SetParent(&m_gridLayoutGroup->transform(), false);
    RecordVisibleCell(cell, c, atEnd);
    // A cell added at the front becomes the first sibling, so several of them have to arrive in
    // descending index order to stand in the right order.
    if (atEnd)
        c->transform().SetAsLastSibling();
    else
        c->transform().SetAsFirstSibling();
    if (onCellVisibilityChanged) onCellVisibilityChanged(cell, true);
}

void GridTableView::UpdatePaddingElements() {
    if (m_visibleRange.count == 0) return;
    const int perLine = NumOfCellsInLine();
    const int firstLine = m_visibleRange.first / perLine;
    const int lastLine = m_visibleRange.Last() / perLine;
    const float before = firstLine > 0 ? GetCumulativeLineSizes(firstLine - 1) : 0.0f;
    const float through = GetCumulativeLineSizes(lastLine);
    const float after = ContentSize() - through - PaddingBothSides() - LinearTableView::Spacing();
    const bool vertical = ScrollAxis == Axis::Vertical;
    auto apply = [vertical](engine::LayoutElement* e, float size) {
        if (!e) return;
        if (vertical) {
            e->preferredHeightValue = size;
            e->minHeightValue = size;
        } else {
            e->preferredWidthValue = size;
            e->minWidthValue = size;
        }
        e->SetDirty();
        e->gameObject()->SetActive(size > 0);
    };
    apply(m_startContentPlaceHolder.get(), before);
    apply(m_endContentPlaceholder.get(), after);
}

void GridTableView::NotifyCellDimensionsChanged(int cell) {
    if (cell < 0 || cell >= m_numOfCells) return;
    int line = CellToLineIndex(cell);
    if (line >= lineCount()) return;
    float old = LineSize(line);
    float size = CellExtent() + (line > 0 ? Spacing : 0.0f);
    m_lineSizes[static_cast<size_t>(line)] = size;
    // Running sizes from this line on are out of date. Moving the mark back makes
    // GetCumulativeLineSizes add them up again when next asked; min keeps a mark that is already
    // lower.
    m_cleanCumulativeIndex = std::min(m_cleanCumulativeIndex, line - 1);
    if (engine::RectTransform* c = content())
        c->SetSizeWithCurrentAnchors(ScrollAxis == Axis::Vertical ? engine::RectTransform::Axis::Vertical : engine::RectTransform::Axis::Horizontal,
                                     ContentSize() + size - old);
    m_requiresRefresh = true;
}

}  // namespace plyfold
