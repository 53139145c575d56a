#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/ui/LayoutGroup.h"

#include <glm/vec2.hpp>

namespace engine {

// Children in a grid of equal cells, filled row by row (or column by column) from the upper
// left, as many per line as fit the width (Flexible) or a fixed number of columns or rows.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    glm::vec2 cellSize() const { return cellSize_; }
    void set_cellSize(glm::vec2 v);
    glm::vec2 spacing() const { return spacing_; }
    void set_spacing(glm::vec2 v);
    Axis startAxis() const { return startAxis_; }
    void set_startAxis(Axis a);
    Constraint constraint() const { return constraint_; }
    void set_constraint(Constraint c);
    // Columns or rows of a fixed constraint; at least 1.
    int constraintCount() const { return constraintCount_; }
    void set_constraintCount(int n);

    // Cells along each axis for the rectangle's size now.
    glm::ivec2 CellCounts() const;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCells(0); }
    void SetLayoutVertical() override { SetCells(1); }

    template <class V>
    void Fields(V& v) {
        v.Field("padding", padding_);
        v.Field("childAlignment", childAlignment_);
        v.Field("cellWidth", cellSize_.x);
        v.Field("cellHeight", cellSize_.y);
        v.Field("spacingX", spacing_.x);
        v.Field("spacingY", spacing_.y);
        v.Field("startAxis", startAxis_);
        v.Field("constraint", constraint_);
        v.Field("constraintCount", constraintCount_);
    }

private:
    void SetCells(int axis);

    glm::vec2 cellSize_{100.0f, 100.0f};
    glm::vec2 spacing_{0.0f, 0.0f};
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::GridLayoutGroup::Axis, Horizontal, Vertical)
ENGINE_DESCRIBE_ENUM(engine::GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount)
