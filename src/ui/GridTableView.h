#pragma once

#include "engine/scene/Ref.h"
#include "ui/TableView.h"

namespace engine {
class GridLayoutGroup;
}

namespace plyfold {

// A table view laid out as a grid: every cell has the size of cell 0, the cells fill lines of a
// fixed number, and the lines run along the scroll axis. Only whole lines in view are shown; the
// rows of the base are cell indexes here, while line sizes and running sizes are per line.
class GridTableView : public TableView {
public:
    int NumOfCellsInLine();
    void UpdateScrollAxis(Axis axis);
    int CellToLineIndex(int cell) { return cell / NumOfCellsInLine(); }
    // The first cell of the line at x, or its last cell with endPoint.
    int FindIndexOfLineAtScrollValue(float x, bool endPoint);
    int CalculateNumOfCellsInLine(glm::vec2 cellSize);

    int numOfCells() const { return m_numOfCells; }
    int numOfLines() const { return m_numOfLines; }
    engine::GridLayoutGroup* gridLayoutGroup() const { return m_gridLayoutGroup.get(); }

    void ReloadData() override;
    void NotifyCellDimensionsChanged(int cell) override;
    RowRange CalculateCurrentVisibleRange() override;
    void UpdatePaddingElements() override;
    void AddCell(int cell, bool atEnd) override;
    void FindOrCreateLayoutGroup() override;

protected:
    void OnCreated() override;

private:
    float CellExtent() const { return ScrollAxis == Axis::Vertical ? m_cellSize.y : m_cellSize.x; }

    engine::Ref<engine::GridLayoutGroup> m_gridLayoutGroup;
    int m_numOfCells = 0;
    int m_numOfLines = 0;
    glm::vec2 m_cellSize{0.0f};
    int m_numOfCellsInLine = -1;
};

}  // namespace plyfold
