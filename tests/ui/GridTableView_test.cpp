/*
 * Checks a table view that lays its cells out in lines of several cells, with scroll positions
 * counted in lines and visible ranges counted in cells. Make builds the scroll view, grid,
 * template and source and runs one frame, after which a test scrolls or changes the grid and reads
 * back ranges and sizes. A line is 100 high and the lines after the first add a spacing of 8,
 * which is where the numbers 108, 208 and 316 come from.
 */
#include "CellTableFixture.h"

#include "engine/ui/GridLayoutGroup.h"
#include "ui/GridTableView.h"
#include "ui/UIElementTableViewController.h"

#include <vector>

using namespace engine;
using namespace plyfold;
using ui_toolkit_testing::ToolkitTest;

namespace {

// A source of `cells` cells of 100 x 100 that records the rows whose size it was asked for.
class GridSource : public UIElementTableViewController {
public:
    std::vector<int> sized;
    glm::vec2 GetSizeForCellInTableView(TableViewBase*, int row) override {
        sized.push_back(row);
        return {100, 100};
    }
};

// A vertical grid in a 400 x `viewHeight` view with lines of a fixed 4 cells and spacing 8.
class GridTableViewTest : public ToolkitTest {
protected:
    // The grid's spacing and constraint are set before the source is initialized and given its
    // count, so the first layout in Frame() already uses lines of 4 cells.
    void Make(float viewHeight, int cells, bool fixedCount = true) {
        MakeScrollView({400, viewHeight}, true);
        grid = view->gameObject()->AddComponent<GridTableView>();
        grid->Spacing = 8;
        grid->FindOrCreateLayoutGroup();
        if (fixedCount) {
            grid->gridLayoutGroup()->set_constraint(GridLayoutGroup::Constraint::FixedColumnCount);
            grid->gridLayoutGroup()->set_constraintCount(4);
        }
        RectTransform* templ = MakeRect("cell", {0, 0}, {100, 100});
        auto* cellTemplate = templ->gameObject()->AddComponent<UIElementTableCell>();
        templ->gameObject()->SetActive(false);
        source = GameObject::Create("source")->AddComponent<GridSource>();
        source->m_tableView = grid;
        source->m_cellTemplate = cellTemplate;
        source->Initialize();
        source->SetNumOfCell(cells);
        Frame();
    }

    bool scrollRectHorizontal() const { return grid->scrollRect()->horizontal && !grid->scrollRect()->vertical; }

    GridTableView* grid = nullptr;
    GridSource* source = nullptr;
};

TEST_F(GridTableViewTest, WholeLinesInViewAreShownAndTheLastLineMayBeShort) {
    Make(100, 10);
    EXPECT_EQ(grid->numOfLines(), 3);
    // A RowRange holds the first cell and a number of cells, not an end index: {0, 4} means cells
    // 0 to 3.
    EXPECT_EQ(grid->VisibleRange(), (RowRange{0, 4}));
    EXPECT_FLOAT_EQ(grid->GetCumulativeLineSizes(2), 316);  // 100, 108, 108
    EXPECT_FLOAT_EQ(contentRect->rect().height, 316);
    EXPECT_EQ(grid->FindIndexOfLineAtScrollValue(150, true), 7);
    EXPECT_EQ(grid->FindIndexOfLineAtScrollValue(150, false), 4);
    EXPECT_EQ(grid->FindIndexOfLineAtScrollValue(250, false), 8);  // floor(250 / 108) = 2
    EXPECT_EQ(grid->gridLayoutGroup()->transform().childCount(), 4u);
    // The grid lies between the spacers.
    auto& kids = contentRect->transform().children();
    EXPECT_EQ(kids.front()->gameObject()->name(), "StartContentPlaceHolder");
    EXPECT_EQ(kids.back()->gameObject()->name(), "EndContentPlaceHolder");
}

TEST_F(GridTableViewTest, TheEndPointIsCappedAtTheLastCell) {
    Make(100, 6);
    EXPECT_EQ(grid->FindIndexOfLineAtScrollValue(150, true), 5);
}

TEST_F(GridTableViewTest, ScrollingALineReusesTheCellsOfTheLineThatLeft) {
    Make(100, 10);
    grid->SetScrollValue(108);
    Frame();
    EXPECT_EQ(grid->VisibleRange(), (RowRange{4, 4}));
    EXPECT_EQ(source->numInstancesCreated(), 4);
    grid->SetScrollValue(1000);  // held at the start of the last line
    Frame();
    EXPECT_FLOAT_EQ(grid->ScrollValue(), 208);
    EXPECT_EQ(grid->VisibleRange(), (RowRange{4, 6}));  // the short last line ends the range
    EXPECT_EQ(grid->gridLayoutGroup()->transform().childCount(), 6u);
}

TEST_F(GridTableViewTest, NoCellsMakeNoLinesButCellZerosSizeIsStillAsked) {
    Make(100, 0);
    EXPECT_TRUE(grid->isEmpty());
    EXPECT_EQ(grid->numOfLines(), 0);
    // A source must be able to answer for row 0 even when it has no cells.
    EXPECT_EQ(source->sized, (std::vector<int>{0}));
    Frames(3);
    EXPECT_EQ(source->sized.size(), 1u);  // not asked again every frame
}

TEST_F(GridTableViewTest, AGridWithRoomForNoCellStillHasOnePerLine) {
    MakeScrollView({400, 100}, true);
    grid = view->gameObject()->AddComponent<GridTableView>();
    grid->FindOrCreateLayoutGroup();
    grid->gridLayoutGroup()->GetComponent<RectTransform>()->set_sizeDelta({0, 0});  // flexible, 0 wide
    EXPECT_EQ(grid->CalculateNumOfCellsInLine({100, 100}), 1);
    EXPECT_EQ(grid->CalculateNumOfCellsInLine({0, 0}), 1);
    EXPECT_EQ(grid->NumOfCellsInLine(), 1);
    EXPECT_EQ(grid->CellToLineIndex(5), 5);
}

TEST_F(GridTableViewTest, SwitchingTheAxisRebuildsTheLayoutAndKeepsTheCellsPerLine) {
    // The 4 was set as a column count, so it has to carry over when lines run the other way; 10
    // cells then still make 3 lines.
    Make(100, 10);
    grid->UpdateScrollAxis(TableView::Axis::Horizontal);
    EXPECT_EQ(grid->NumOfCellsInLine(), 4);
    EXPECT_TRUE(scrollRectHorizontal());
    EXPECT_EQ(grid->numOfLines(), 3);
}

}  // namespace
