/*
 * Checks the selection rules of a cell container, the events it raises, its grid-based cell count
 * and its centring on an item. The fixture builds a container with four cells and records the
 * events in order; tests then select by pressing a cell's button or by calling Select, and compare
 * the recorded events with the container's state. The mark of a cell and the last selected index
 * are separate pieces of state, and several tests depend on their difference.
 */
#include "CellTableFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "ui/GraphicSwitch.h"
#include "ui/UIElementCellContainer.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
using namespace plyfold;
using ui_toolkit_testing::ToolkitTest;

namespace {

using StateChange = std::pair<int, bool>;

class SelectableContainerTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        RectTransform* area = MakeRect("list", {500, 1000}, {600, 600});
        RectTransform* templ = MakeRect("item", {0, 0}, {100, 100});
        auto* cellTemplate = templ->gameObject()->AddComponent<UIElementCell>();
        cellTemplate->buttons.emplace_back(templ->gameObject()->AddComponent<Button>());
        templ->gameObject()->SetActive(false);
        container = area->gameObject()->AddComponent<UIElementCellContainer>();
        container->containerTransform = area;
        container->cellTemplate = cellTemplate;
        container->numberOfCell = 4;
        // The cells are made before the handlers are attached, so the recorded lists hold only
        // what a test itself causes.
        container->ReloadCell();
        container->onCellStateChanged.Subscribe([this](const StateChange& e) { changes.push_back(e); });
        container->onAllCellDeselected.Subscribe([this](const int& i) { allDeselected.push_back(i); });
        container->onCellSelected.Subscribe([this](const int& i) { selected.push_back(i); });
    }

    UIElementCellContainer* container = nullptr;
    std::vector<StateChange> changes;
    std::vector<int> allDeselected;
    std::vector<int> selected;
};

// One row for the selection test: three container flags, the cells to tap in order, the events
// expected from those taps and the last selected index afterwards. Rows are filled by position, so
// the order of the fields matters.
struct SelectionCase {
    const char* name;
    bool multi, canSelectAgain, deselectOnTap;
    std::vector<int> taps;
    std::vector<StateChange> changes;
    std::vector<int> allDeselected;
    int last;
};

class SelectionRules : public SelectableContainerTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionRules, TapsFollowTheSelectionRules) {
    const SelectionCase& k = GetParam();
    container->Multiselectable = k.multi;
    container->canSelectAgain = k.canSelectAgain;
    container->deselectOnTap = k.deselectOnTap;
    for (int tap : k.taps) {
        // Taps come through the cells' buttons; the selection is never debounced.
        container->GetCell<UIElementCell>(tap)->GetButton(0)->Press();
    }
    EXPECT_EQ(changes, k.changes);
    EXPECT_EQ(allDeselected, k.allDeselected);
    EXPECT_EQ(container->LastSelectedCellIndex(), k.last);
    // The cell's own mark and the container's record must agree for marked and unmarked cells
    // alike.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(container->GetCell<UIElementCell>(i)->Selected(), container->IsCellSelected(i)) << i;
}

// Moving a single selection reports the old cell off before the new one on, and does not count as
// all deselected. Selecting the same cell again is reported as off and on. Deselecting the only
// cell in single mode resets the last index to -1, but multi mode keeps it: after taps 1, 2, 1, 2
// nothing is marked, yet the last index is still 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionRules,
    ::testing::Values(
        SelectionCase{"SingleTapAgainDoesNothing", false, false, false, {1, 1}, {{1, true}}, {}, 1},
        SelectionCase{"SingleSelectAgain", false, true, false, {1, 1}, {{1, true}, {1, false}, {1, true}}, {}, 1},
        SelectionCase{"SingleDeselectOnTap", false, false, true, {1, 1}, {{1, true}, {1, false}}, {1}, -1},
        SelectionCase{"SingleMovesTheSelection", false, false, false, {1, 2}, {{1, true}, {1, false}, {2, true}}, {}, 2},
        SelectionCase{"MultiTogglesEachCell", true, false, false, {1, 2, 1}, {{1, true}, {2, true}, {1, false}}, {}, 2},
        SelectionCase{"MultiLastUnmarkedTellsAllDeselected", true, false, false, {1, 2, 1, 2},
                      {{1, true}, {2, true}, {1, false}, {2, false}}, {2}, 2}),
    [](const ::testing::TestParamInfo<SelectionCase>& p) { return std::string(p.param.name); });

TEST_F(SelectableContainerTest, AVetoLeavesEverythingAsItWas) {
    container->SetCanSelectChecker([](int i) { return i != 2; });
    // The result tells whether the index is valid, not whether the cell was selected: the vetoed 2
    // gives true, while -1 and 4, one past the last cell, give false.
    EXPECT_TRUE(container->Select(2));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(container->LastSelectedCellIndex(), -1);
    EXPECT_FALSE(container->Select(-1));
    EXPECT_FALSE(container->Select(4));
    EXPECT_TRUE(container->Select(3));
    EXPECT_EQ(selected, (std::vector<int>{3}));
}

TEST_F(SelectableContainerTest, AReloadClearsTheMarksButKeepsTheLastSelection) {
    // The reload removes the mark without raising a change, and index 1 is still remembered.
    // SelectFirstIfNeeded therefore runs with a last selection but no marked cell, and it selects
    // nothing.
    container->Select(1);
    container->ReloadCell();
    EXPECT_FALSE(container->IsCellSelected(1));
    EXPECT_EQ(container->LastSelectedCellIndex(), 1);
    container->SelectFirstIfNeeded();
    EXPECT_EQ(container->SelectedCount(), 0);
    container->SetDefaultSelected({});
    EXPECT_EQ(container->SelectedCount(), 0);
    container->SetDefaultSelected({0, 2});
    EXPECT_EQ(container->SelectedCount(), 2);
    EXPECT_TRUE(container->GetCell<UIElementCell>(2)->Selected());
    EXPECT_EQ(changes, (std::vector<StateChange>{{1, true}}));  // defaults raise nothing
}

TEST_F(SelectableContainerTest, TheSelectionDrivesTheTabSwitch) {
    auto* tabs = GameObject::Create("tabs")->AddComponent<GraphicSwitch>();
    std::vector<int> shown;
    tabs->onSwitch.Subscribe([&](const int& i) { shown.push_back(i); });
    container->graphicSwitch = tabs;
    container->selectToSwitch = true;
    container->Select(2);
    // Only the fact that the switch was driven is checked here, not which index it reported.
    EXPECT_FALSE(shown.empty());
}

TEST_F(SelectableContainerTest, TheGridCountFillsTheAreaAndSurvivesZeroSizedCells) {
    auto* c = GameObject::Create("grid")->AddComponent<SelectableCellContainer>();
    RectTransform* area = MakeRect("area", {500, 500}, {310, 100});
    auto* grid = area->gameObject()->AddComponent<GridLayoutGroup>();
    grid->set_cellSize({100, 100});
    grid->set_spacing({5, 5});
    c->layoutTransform = area;
    c->gridLayoutGroup = grid;
    // The spacing is added to the width because the last cell in a row needs none after it. The
    // height works the same way, floor(105 / 105) = 1, and 3 per row times 1 row gives 3 cells.
    EXPECT_EQ(c->CellPerRow(), 3);  // floor(315 / 105)
    EXPECT_EQ(c->MinRows(), 1);
    EXPECT_EQ(c->GetNumberOfCell(), 3);
    // Cell size plus spacing is now 0 and cannot be divided by, so the count comes from the
    // defaults: 2 per row times 2 rows.
    grid->set_cellSize({0, 0});
    grid->set_spacing({0, 0});
    c->defaultCellPerRow = 2;
    c->defaultMinRows = 2;
    EXPECT_EQ(c->GetNumberOfCell(), 4);
}

// A container with a 400 x 400 scroll view; the content is `contentHeight` high.
class CenterOnItemTest : public ToolkitTest, public ::testing::WithParamInterface<float> {};

// The view is 400 high, so content of 400 or 300 leaves no room to scroll, and a normalized
// position divided by that room would become infinite or NaN. The 1200 case has 800 of room and
// covers ordinary scrolling.
TEST_P(CenterOnItemTest, CentringStaysFiniteWhenTheContentIsNoLargerThanTheView) {
    ScrollView* sv = MakeScrollView({400, 400}, true);
    contentRect->set_sizeDelta({0, GetParam()});
    RectTransform* item = MakeRect("item", {200, -150}, {100, 100}, contentRect->gameObject());
    item->set_anchorMin({0, 1});
    item->set_anchorMax({0, 1});
    auto* c = view->gameObject()->AddComponent<UIElementCellContainer>();
    // The container was never given a scroll view; it picks up the one on its own object.
    ASSERT_EQ(c->scrollRect.get(), sv);
    glm::vec2 before = sv->normalizedPosition();
    c->CenterOnItem(item, false);
    EXPECT_TRUE(log.Contains("Difference: "));
    EXPECT_TRUE(log.Contains("Clamped normalized position: "));
    EXPECT_EQ(sv->normalizedPosition(), before);  // without snap only the logs remain
    c->CenterOnItem(item, true);
    glm::vec2 after = sv->normalizedPosition();
    EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y));
    EXPECT_TRUE(std::isfinite(contentRect->anchoredPosition().y));
    EXPECT_FALSE(log.Contains("nan"));
}

INSTANTIATE_TEST_SUITE_P(ContentHeights, CenterOnItemTest, ::testing::Values(400.0f, 300.0f, 1200.0f));

}  // namespace
