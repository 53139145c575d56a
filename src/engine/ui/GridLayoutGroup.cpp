/*
 * Sizes and places children as equal cells. The two Calculate passes report the room the grid
 * wants, and SetCells then positions the children on one axis per call. Under the Flexible
 * constraint the row count depends on the rectangle's current width, so the width has to be
 * settled before the vertical pass. Both SetCells calls work out the cell counts anew from the
 * rectangle.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounds up: 7 children in lines of 3 need 3 lines.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

// Cells of `cell` + `spacing` that fit in `room`; at least 1 (a zero cell fits "everything").
int Fitting(float room, float cell, float spacing, int count) {
    float step = cell + spacing;
    if (step <= 0.0f) return std::max(count, 1);
    // The last cell has no spacing after it, so one spacing is added to the room: 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding errors from losing
    // a cell that fits exactly.
    return std::max(1, static_cast<int>(std::floor((room + spacing + 0.001f) / step)));
}

}  // namespace

void GridLayoutGroup::set_cellSize(glm::vec2 v) {
    // Negative cell sizes are raised to zero; spacing may be negative, which makes cells overlap.
    cellSize_ = glm::max(v, glm::vec2(0.0f));
    SetDirty();
}
void GridLayoutGroup::set_spacing(glm::vec2 v) {
    spacing_ = v;
    SetDirty();
}
void GridLayoutGroup::set_startAxis(Axis a) {
    startAxis_ = a;
    SetDirty();
}
void GridLayoutGroup::set_constraint(Constraint c) {
    constraint_ = c;
    SetDirty();
}
void GridLayoutGroup::set_constraintCount(int n) {
    // A count of 0 would divide by zero when the cells are counted per line.
    constraintCount_ = std::max(1, n);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(children_.size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = std::max(1, CeilDiv(count, constraintCount_));
    } else {
        // Flexible can shrink to one column but prefers a roughly square grid: 10 children ask for
        // 4 columns.
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    }
    float pad = PaddingOn(0);
    // Each column counts one spacing and the surplus one is taken off again: 3 columns of 100 with
    // spacing 10 and padding 20 need 20 + 330 - 10 = 340.
    SetLayoutInput(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                   pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(children_.size());
    int rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        RectTransform* rt = rectTransform();
        // Uses the width the rectangle has now, not the preferred width reported by the horizontal
        // pass.
        float width = rt ? rt->rect().width : 0.0f;
        int perRow = Fitting(width - PaddingOn(0), cellSize_.x, spacing_.x, count);
        rows = CeilDiv(count, perRow);
    }
    float h = PaddingOn(1) + (cellSize_.y + spacing_.y) * rows - spacing_.y;
    SetLayoutInput(h, h, -1, 1);
}

glm::ivec2 GridLayoutGroup::CellCounts() const {
    int count = static_cast<int>(children_.size());
    RectTransform* rt = rectTransform();
    glm::vec2 size = rt ? rt->rect().size() : glm::vec2(0.0f);
    int x = 1, y = 1;
    // A fixed count is used as it is, even if the cells overflow the rectangle; the other axis
    // follows from the number of children.
    if (constraint_ == Constraint::FixedColumnCount) {
        x = constraintCount_;
        y = std::max(1, CeilDiv(count, x));
    } else if (constraint_ == Constraint::FixedRowCount) {
        y = constraintCount_;
        x = std::max(1, CeilDiv(count, y));
    } else {
        x = Fitting(size.x - PaddingOn(0), cellSize_.x, spacing_.x, count);
        y = Fitting(size.y - PaddingOn(1), cellSize_.y, spacing_.y, count);
    }
    return {x, y};
}

void GridLayoutGroup::SetCells(int axis) {
    int count = static_cast<int>(children_.size());
    // Also protects the clamps below, whose upper bound would be 0 and so under their lower bound
    // of 1.
    if (count == 0) return;
    glm::ivec2 cells = CellCounts();
    int perLine = startAxis_ == Axis::Horizontal ? cells.x : cells.y;
    perLine = std::max(1, perLine);
    int actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        // Counts only the cells in use, so that alignment moves the filled block and not the empty
        // room. 5 children in a 3 by 4 grid filled by rows use 3 by 2 cells.
        actualX = std::clamp(cells.x, 1, count);
        actualY = std::clamp(cells.y, 1, CeilDiv(count, perLine));
    } else {
        actualY = std::clamp(cells.y, 1, count);
        actualX = std::clamp(cells.x, 1, CeilDiv(count, perLine));
    }
    glm::vec2 required(actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                       actualY * cellSize_.y + (actualY - 1) * spacing_.y);
    float start = StartOffset(axis, required[axis]);
    for (int i = 0; i < count; ++i) {
        // The child's place along the line is the remainder, and the line is the quotient. With 3
        // per line, child 4 lands in column 1, row 1 when filling by rows; filling by columns
        // swaps the two roles.
        int px = startAxis_ == Axis::Horizontal ? i % perLine : i / perLine;
        int py = startAxis_ == Axis::Horizontal ? i / perLine : i % perLine;
        int p = axis == 0 ? px : py;
        SetChildAlongAxis(*children_[static_cast<size_t>(i)], axis, start + (cellSize_[axis] + spacing_[axis]) * p,
                          cellSize_[axis]);
    }
}

}  // namespace engine
