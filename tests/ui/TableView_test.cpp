/*
 * Drives table views that keep cells for a window of rows around the view, and checks which rows
 * have cells, how cells pass between rows and where scrolling ends. A test makes the scroll view
 * first, puts a table on it, then connects a controller or a counting source. Rows appear at the
 * next frame or on an explicit reload, so a test runs one of these before it reads cells. Most
 * arithmetic rests on 100-high rows in a 400-high view: row r starts at r * 100, and the range
 * follows from the scroll offset.
 */
#include "CellTableFixture.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/HorizontalTableView.h"
#include "ui/TableView.h"
#include "ui/UIElementTableViewController.h"
#include "ui/VerticalTableView.h"

#include <cmath>
#include <memory>
#include <set>
#include <vector>

using namespace engine;
using namespace plyfold;
using ui_toolkit_testing::ToolkitTest;

namespace {

// The base controller, as a page that needs no selection would derive it: fixed 100-high rows.
class PlainController : public UITableViewController<UIElementTableCell> {
public:
    glm::vec2 GetSizeForCellInTableView(TableViewBase*, int) override { return {400, 100}; }
};

// A data source that counts how often the view asks it for its rows.
class CountingSource : public ITableViewDataSource {
public:
    int rows = 0;
    int asked = 0;
    int GetNumberOfCellsForTableView(TableViewBase*) override {
        ++asked;
        return rows;
    }
    glm::vec2 GetSizeForCellInTableView(TableViewBase*, int) override { return {100, 100}; }
    // No cell is ever supplied, even when rows is 3. The tests with this source read the call
    // count, the log and the empty and reload flags, so they need no cell objects.
    TableViewCell* GetCellForIndexInTableView(TableViewBase*, int) override { return nullptr; }
};

// A vertical 400 x 400 table of 100-high rows fed by the feature pages' controller.
class TableViewTest : public ToolkitTest {
protected:
    // The scroll view comes first because the table is added to its view object. The template gets
    // its button listed before it is switched off, so copies made from it carry a button for the
    // selection test to press.
    void SetUp() override {
        ToolkitTest::SetUp();
        scroll = MakeScrollView({400, 400}, true);
        table = view->gameObject()->AddComponent<TableView>();
        GameObject* templ = GameObject::Create("cellTemplate");
        templ->transform().SetParent(&canvasObject->transform(), false);
        auto* rt = templ->AddComponent<RectTransform>();
        rt->set_sizeDelta({400, 100});
        cellTemplate = templ->AddComponent<UIElementTableCell>();
        auto* button = templ->AddComponent<Button>();
        cellTemplate->buttons.emplace_back(button);
        templ->SetActive(false);
    }

    template <class C>
    C* MakeController(int rows) {
        // The table and the template are assigned before Initialize, and the row count comes last.
        // No frame runs in here, so a test can still subscribe or change the table before the
        // first rows are built.
        auto* c = GameObject::Create("controller")->AddComponent<C>();
        c->m_tableView = table;
        c->m_cellTemplate = cellTemplate;
        c->Initialize();
        c->SetNumOfCell(rows);
        return c;
    }

    // Rows shown, in order, with their cells' indexes.
    std::vector<int> ShownRows() const {
        // A row in the range without a cell of the expected type gives -1, so a gap shows up as a
        // mismatch in the list instead of shortening it.
        std::vector<int> rows;
        for (int r = table->VisibleRange().first; r < table->VisibleRange().first + table->VisibleRange().count; ++r) {
            auto* cell = dynamic_cast<UIElementTableCell*>(table->GetCellAt(r));
            rows.push_back(cell ? cell->CellIndex : -1);
        }
        return rows;
    }
    size_t LiveCells() const {
        // Cells waiting for reuse count too, not just those on screen. The template is a
        // UIElementTableCell as well and has to be left out, as are cells already destroyed but
        // still found.
        size_t n = 0;
        for (auto* c : World::Current().FindObjectsOfType<UIElementTableCell>(true))
            if (c != cellTemplate && !c->IsDestroyed()) ++n;
        return n;
    }
    // The scroll view moved so that `y` units of content are above the view.
    void ScrollTo(float y) {
        // The normalized position is 1 at the top and 0 at the bottom, so the offset is divided by
        // the scrollable length and subtracted from 1. With 100 rows that length is 10000 - 400 =
        // 9600, and y = 250 gives about 0.974. The content must be taller than the view. The frame
        // afterwards lets the table react to the new position.
        float scrollable = contentRect->rect().height - 400;
        scroll->set_verticalNormalizedPosition(1 - y / scrollable);
        Frame();
    }

    ScrollView* scroll = nullptr;
    TableView* table = nullptr;
    UIElementTableCell* cellTemplate = nullptr;
};

TEST_F(TableViewTest, OnlyTheRowsInViewExistAndTheSourceIsReadAtTheNextFrame) {
    auto* c = MakeController<UIElementTableViewController>(100);
    std::vector<int> setUp;
    // Subscribing after MakeController still catches the first rows, since their cells are set up
    // during the frame below.
    c->onCellSetup.Add([&](int row, UIElementTableCell*) { setUp.push_back(row); });
    EXPECT_EQ(table->VisibleRange().count, 0);  // nothing before the frame
    Frame();
    EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2, 3}));  // 400 high from row 0
    EXPECT_EQ(LiveCells(), 4u);
    EXPECT_EQ(c->numInstancesCreated(), 4);
    // The content has the height of all 100 rows, 100 * 100, although four cells exist; the scroll
    // range depends on this.
    EXPECT_FLOAT_EQ(contentRect->rect().height, 10000);
    EXPECT_EQ(setUp, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(c->GetCellAt(0)->gameObject()->name(), "UIElementCellInstance_1");
    EXPECT_EQ(c->GetCellAt(3)->gameObject()->name(), "UIElementCellInstance_4");
    EXPECT_FLOAT_EQ(c->GetCellAt(3)->GetComponent<RectTransform>()->rect().height, 100);
}

TEST_F(TableViewTest, ScrollingMovesRowsAndReusesTheCellsThatLeft) {
    auto* c = MakeController<UIElementTableViewController>(100);
    Frame();
    std::vector<int> setUp;
    c->onCellSetup.Add([&](int row, UIElementTableCell*) { setUp.push_back(row); });
    UIElementTableCell* first = c->GetCellAt(0);
    ScrollTo(250);  // rows 2 to 6
    EXPECT_EQ(ShownRows(), (std::vector<int>{2, 3, 4, 5, 6}));
    // The view now spans 250 to 650. Rows 2 and 3 were already shown and keep their cells without
    // a second setup, so the callback runs for the three new rows alone.
    EXPECT_EQ(setUp, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(c->numInstancesCreated(), 5);  // two of the three rows that entered took the cells that left
    EXPECT_EQ(first, c->GetCellAt(4));       // the first cell to leave is the first handed out again
    // Far away: no row in common, rebuilt from scratch with the same cells.
    ScrollTo(5050);
    // The view spans 5050 to 5450, which touches rows 50 to 54: first row 50, count 5.
    EXPECT_EQ(table->VisibleRange(), (RowRange{50, 5}));
    EXPECT_EQ(c->numInstancesCreated(), 5);
    EXPECT_EQ(LiveCells(), 5u);
    // The content's children: start spacer, the shown rows in order, end spacer.
    auto& kids = contentRect->transform().children();
    // Five cells plus two spacers. A spare cell left under the content would raise this number and
    // take up room in the layout.
    ASSERT_EQ(kids.size(), 7u);
    EXPECT_EQ(kids.front()->gameObject()->name(), "StartContentPlaceHolder");
    EXPECT_EQ(kids.back()->gameObject()->name(), "EndContentPlaceHolder");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(kids[size_t(i + 1)]->gameObject()->GetComponent<UIElementTableCell>()->CellIndex, 50 + i);
    auto* start = kids.front()->gameObject()->GetComponent<LayoutElement>();
    // The start spacer stands in for the 50 rows above, 50 * 100 high, so row 50 lies where it
    // would if those rows existed.
    EXPECT_FLOAT_EQ(start->preferredHeightValue, 5000);
}

TEST_F(TableViewTest, RowsTellWhenTheyEnterAndLeaveWithTheirCellLiveAndInTheVisibleRange) {
    auto* c = MakeController<UIElementTableViewController>(100);
    struct Seen {
        int row;
        bool visible;
        bool inRange;
        bool hasCell;
    };
    std::vector<Seen> seen;
    c->onCellVisibilityChanged.Add([&](int row, bool visible) {
        // The range and the cell are looked up inside the callback, because the test is about what
        // a subscriber can see at that moment, not after the frame.
        seen.push_back({row, visible, table->VisibleRange().Contains(row), c->GetCellAt(row) != nullptr});
    });
    Frame();
    ASSERT_EQ(seen.size(), 4u);
    for (const Seen& s : seen) {
        EXPECT_TRUE(s.visible && s.inRange && s.hasCell) << "row " << s.row << " entered";
    }
    seen.clear();
    ScrollTo(250);  // rows 0 and 1 leave, 4 to 6 enter
    std::vector<std::pair<int, bool>> changes;
    for (const Seen& s : seen) {
        changes.emplace_back(s.row, s.visible);
        // A row that leaves is already outside the range and without a cell when its callback
        // runs, so a subscriber can't reach the old cell through GetCellAt. A row that enters has
        // both.
        EXPECT_EQ(s.inRange, s.visible) << "row " << s.row;
        EXPECT_EQ(s.hasCell, s.visible) << "row " << s.row;
    }
    // The order matters here: departures are reported before arrivals, and both in rising row
    // order. Rows 2 and 3 stay in view and report nothing.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {4, true}, {5, true}, {6, true}}));
}

TEST_F(TableViewTest, ACellsSubscriptionsEndWhenItIsSetUpForAnotherRow) {
    auto* c = MakeController<UIElementTableViewController>(100);
    // The cells outlive the test body: the rows still shown end their subscriptions at tear-down.
    auto ended = std::make_shared<std::vector<int>>();
    c->onCellSetup.Add([ended](int row, UIElementTableCell* cell) {
        // The entry joins the cell's own Disposable and records the row it was set up for. When
        // the cell is taken for another row the entry ends, which writes the old row's number.
        cell->Disposable().Add(engine::rx::Disposable([ended, row] { ended->push_back(row); }));
    });
    Frame();
    ScrollTo(250);
    EXPECT_EQ(*ended, (std::vector<int>{0, 1})) << "the cells of rows 0 and 1 now show rows 4 and 5";
    // The same offset again: no row leaves, so no cell is set up anew and the list must not grow.
    ScrollTo(250);
    EXPECT_EQ(ended->size(), 2u) << "rows that stay keep their subscriptions";
}

// A vertical table of 100 rows 100 high in the scroll view made before, under its controller.
class VerticalTables : public ToolkitTest {
protected:
    // Needs MakeScrollView to have run, as it uses the content and view objects. The layout group
    // goes on the content before the table is added, since a linear view without its layout
    // reports an error and doesn't read its source.
    UIElementTableViewController* MakeVerticalTable() {
        contentRect->gameObject()->AddComponent<VerticalLayoutGroup>();
        vertical = view->gameObject()->AddComponent<VerticalTableView>();
        GameObject* templ = GameObject::Create("row");
        templ->AddComponent<RectTransform>()->set_sizeDelta({400, 100});
        auto* cell = templ->AddComponent<UIElementTableCell>();
        templ->SetActive(false);
        auto* c = GameObject::Create("controller")->AddComponent<UIElementTableViewController>();
        c->m_tableView = vertical;
        c->m_cellTemplate = cell;
        c->Initialize();
        c->SetNumOfCell(100);
        return c;
    }
    VerticalTableView* vertical = nullptr;
};

TEST_F(VerticalTables, ScrollToPutsTheRowAtTheTopOfAVerticalTable) {
    MakeScrollView({400, 400}, true);
    auto* c = MakeVerticalTable();
    Frame();
    c->ScrollTo(7);
    Frame();
    // Row 7 starts at 7 * 100, and the offset is there after a single frame.
    EXPECT_FLOAT_EQ(vertical->scrollY(), 700) << "at once, unlike the animated ScrollToRow";
    ASSERT_NE(c->GetCellAt(7), nullptr);
    EXPECT_EQ(c->GetCellAt(7)->CellIndex, 7);
    // Row 5 ends at 600, clear of the view's top at 700. Row 6 ends exactly at 700, and a row
    // touching that edge counts as shown, so it would not do for this check.
    EXPECT_EQ(c->GetCellAt(5), nullptr) << "rows above the view have no cell";
    c->ScrollToTop();
    Frame();
    EXPECT_FLOAT_EQ(vertical->scrollY(), 0);
}

TEST_F(TableViewTest, TheBaseControllerReusesCellsUnderTheViewsReuseKey) {
    auto* c = MakeController<PlainController>(100);
    Frame();
    ASSERT_EQ(c->numInstancesCreated(), 4);
    // The jumps mix short and long moves in both directions. At 650 the view spans 650 to 1050 and
    // touches rows 6 to 10, so a fifth cell is needed there; the other stops must manage with
    // cells already made.
    for (float y : {100.0f, 300.0f, 650.0f, 1200.0f, 0.0f}) ScrollTo(y);
    EXPECT_EQ(c->numInstancesCreated(), 5);
    EXPECT_EQ(LiveCells(), 5u);
}

TEST_F(TableViewTest, AViewWithExtraLinesKeepsThemOnBothSides) {
    table->VisibaleLineOffset = 2;
    MakeController<UIElementTableViewController>(100);
    Frame();
    ScrollTo(1000);  // rows 10-14 in view
    // Two extra rows on both sides of 10 to 14 give 8 to 16, which is nine rows starting at 8.
    EXPECT_EQ(table->VisibleRange(), (RowRange{8, 9}));
}

TEST_F(TableViewTest, RowSizesIncludeTheSpacingAndAGrownRowStaysGrown) {
    auto* c = MakeController<UIElementTableViewController>(20);
    table->Spacing = 10;
    table->FindOrCreateLayoutGroup();
    // Reloads at once with the new spacing, so the sizes below can be read without a frame.
    c->ReloadCell();
    EXPECT_FLOAT_EQ(table->GetCumulativeLineSizes(0), 100);
    // The first row has no spacing before it and later rows add 10: 100 + 110 + 110 = 320.
    EXPECT_FLOAT_EQ(table->GetCumulativeLineSizes(2), 320);
    EXPECT_FLOAT_EQ(contentRect->rect().height, 100 + 19 * 110);
    c->GetCellAt(1)->Size().SetValue({400, 200});
    // Row 1 is now 200 high: 100 + 10 + 200 = 310. The content grows by the same 100, from 2190 to
    // 2290.
    EXPECT_FLOAT_EQ(table->GetCumulativeLineSizes(1), 310);
    EXPECT_FLOAT_EQ(contentRect->rect().height, 100 + 19 * 110 + 100);
    c->GetCellAt(1)->Size().SetValue({400, 200});  // the same size again changes nothing
    EXPECT_FLOAT_EQ(contentRect->rect().height, 100 + 19 * 110 + 100);
    Frame();
    // Row 1 ends at 310, so this drops its cell. Back at the top the row gets a cell again, and
    // the 200 must come from what is remembered for the row, not from whatever the reused cell
    // had.
    ScrollTo(1500);
    ScrollTo(0);
    EXPECT_FLOAT_EQ(c->GetHeightOfIdx(1).y, 200);
    EXPECT_FLOAT_EQ(c->GetCellAt(1)->GetComponent<LayoutElement>()->preferredHeightValue, 200);
}

TEST_F(TableViewTest, SelectionFollowsTheRowAcrossReuse) {
    auto* c = MakeController<UIElementTableViewController>(100);
    std::vector<std::pair<int, bool>> told;
    c->onCellSelectStateChanged.Subscribe([&](const std::pair<int, bool>& e) { told.push_back(e); });
    Frame();
    c->GetCellAt(2)->GetButton(0)->Press();
    EXPECT_TRUE(c->GetCellAt(2)->Selected());
    ScrollTo(3050);
    // Rows 30 to 34 are shown by reused cells, which must not bring along the selected look from
    // row 2.
    for (int r = 30; r < 35; ++r) {
        ASSERT_NE(c->GetCellAt(r), nullptr) << r;
        EXPECT_FALSE(c->GetCellAt(r)->Selected()) << r;
    }
    ScrollTo(0);
    EXPECT_TRUE(c->GetCellAt(2)->Selected());
    c->Select(3, false);
    // Selecting row 3 takes the selection away from row 2, and that change is reported. Row 3
    // itself has no entry, because it was selected with false as the second argument.
    EXPECT_EQ(told, (std::vector<std::pair<int, bool>>{{2, true}, {2, false}}));
    EXPECT_FALSE(c->GetCellAt(2)->Selected());
    EXPECT_TRUE(c->GetCellAt(3)->Selected());
}

TEST_F(TableViewTest, ScrollSettersOnContentNoLargerThanTheViewStayFinite) {
    auto* c = MakeController<UIElementTableViewController>(3);  // 300 of content in a 400 view
    Frame();
    // The content is 100 shorter than the view, so there is no distance to scroll and a position
    // expressed as a share of it has no meaning. Both setters must still leave finite numbers
    // behind.
    table->SetScrollValue(150);
    c->ScrollTo(2);
    Frame();
    glm::vec2 p = scroll->normalizedPosition();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_TRUE(std::isfinite(contentRect->anchoredPosition().y));
    EXPECT_EQ(table->VisibleRange().count, 3);
}

TEST_F(TableViewTest, AnEmptyTableShowsNothingAndIgnoresTheScrollSetters) {
    auto* c = MakeController<UIElementTableViewController>(0);
    Frame();
    EXPECT_TRUE(table->isEmpty());
    EXPECT_EQ(LiveCells(), 0u);
    table->SetScrollValue(100);
    EXPECT_EQ(table->ScrollValue(), 0);
    c->SetNumOfCell(4);
    // ReloadCell builds the rows immediately; no frame is needed before the four rows that fill
    // the view are counted.
    c->ReloadCell();
    EXPECT_FALSE(table->isEmpty());
    EXPECT_EQ(table->VisibleRange().count, 4);
}

TEST_F(VerticalTables, AVerticalViewScrollsToARowOverTwoSecondsAndToTheBottomAtOnce) {
    ScrollView* sv = MakeScrollView({400, 400}, true);
    auto* c = MakeVerticalTable();
    Frame();
    EXPECT_EQ(vertical->VisibleRange(), (RowRange{0, 4}));  // no extra lines
    vertical->ScrollToRow(10);
    Frames(60);
    EXPECT_GT(vertical->scrollY(), 0);
    EXPECT_LT(vertical->scrollY(), 1000);  // halfway through the animation
    // 130 frames in total, ten more than the two seconds need, so the animation has surely ended.
    Frames(70);
    EXPECT_FLOAT_EQ(vertical->scrollY(), 1000);
    EXPECT_EQ(vertical->VisibleRange().first, 9);  // the row that ends where the view starts counts as shown
    // The scroll view must agree with the table: 1000 of the 9600 scrollable units are above the
    // view, about 0.896 when counted from the bottom.
    EXPECT_NEAR(sv->verticalNormalizedPosition(), 1 - 1000.0f / 9600.0f, 1e-4f);
    vertical->ScrollToBottom(true);
    EXPECT_FLOAT_EQ(vertical->scrollY(), 9600);
    Frame();
    EXPECT_EQ(vertical->VisibleRange().Last(), 99);
    EXPECT_EQ(c->numInstancesCreated(), 5);
}

// The vertical and horizontal views with an empty source: asked once, not every frame.
class EmptyLinearViewTest : public ToolkitTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EmptyLinearViewTest, AnEmptySourceIsAskedOnceAndNotEveryFrame) {
    bool vertical = GetParam();
    MakeScrollView({400, 400}, vertical);
    LinearTableView* table = nullptr;
    if (vertical) {
        contentRect->gameObject()->AddComponent<VerticalLayoutGroup>();
        table = view->gameObject()->AddComponent<VerticalTableView>();
    } else {
        contentRect->gameObject()->AddComponent<HorizontalLayoutGroup>();
        table = view->gameObject()->AddComponent<HorizontalTableView>();
    }
    CountingSource source;
    table->set_dataSource(&source);
    Frames(10);
    // An answer of zero rows also settles the pending reload. If it stayed pending, ten frames
    // would ask ten times.
    EXPECT_EQ(source.asked, 1);
    EXPECT_TRUE(table->isEmpty());
    EXPECT_FALSE(table->requiresReload());
    // Rows appear when the owner reloads.
    source.rows = 3;
    table->ReloadData();
    EXPECT_FALSE(table->isEmpty());
    EXPECT_EQ(source.asked, 2);
    // The source is a local variable and the table outlives the test body, so the table has to let
    // go of it first.
    table->set_dataSource(nullptr);
}

TEST_P(EmptyLinearViewTest, AViewWithoutItsLayoutReportsItOnce) {
    bool vertical = GetParam();
    MakeScrollView({400, 400}, vertical);
    // The cast gives both branches of the conditional a common pointer type; the two view classes
    // have none by themselves.
    LinearTableView* table = vertical ? static_cast<LinearTableView*>(view->gameObject()->AddComponent<VerticalTableView>())
                                      : view->gameObject()->AddComponent<HorizontalTableView>();
    CountingSource source;
    table->set_dataSource(&source);
    Frames(5);
    const char* message = vertical ? "Vertical Layout Group is null" : "Horizontal Layout Group is null";
    EXPECT_EQ(log.Count(message), 1u);
    // The layout is checked before the source is read, so a view without it never asks for rows.
    EXPECT_EQ(source.asked, 0);
    table->set_dataSource(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Axes, EmptyLinearViewTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Vertical" : "Horizontal"; });

}  // namespace
