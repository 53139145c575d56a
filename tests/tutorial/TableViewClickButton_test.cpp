// The click step for a button inside one row of a table view: it waits for the row to have a
// live cell and for the tap on its button, with the table's scrolling locked meanwhile; every wait
// ends with the run's cancellation and the scrolling comes back however the step ends.
#include "ui/CellTableFixture.h"

#include "engine/ui/Button.h"
#include "tutorial/StepWaits.h"
#include "tutorial/TableViewClickButtonStep.h"
#include "tutorial/TutorialTypes.h"
#include "ui/TableView.h"
#include "ui/UIElementTableCell.h"
#include "ui/UIElementTableViewController.h"

#include <gtest/gtest.h>

namespace {

// A vertical 400 x 400 table of 100 rows, 100 high each, its controller on the scroll view.
class TableViewClickButtonTest : public ui_toolkit_testing::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        plyfold::TutorialTypes::Register();
        scroll = MakeScrollView({400, 400}, true);
        auto* table = view->gameObject()->AddComponent<plyfold::TableView>();
        engine::GameObject* templ = engine::GameObject::Create("cellTemplate");
        templ->transform().SetParent(&view->transform().parent()->gameObject()->transform(), false);
        templ->AddComponent<engine::RectTransform>()->set_sizeDelta({400, 100});
        auto* cell = templ->AddComponent<plyfold::UIElementTableCell>();
        cell->buttons.emplace_back(templ->AddComponent<engine::Button>());
        templ->SetActive(false);
        controller = view->gameObject()->AddComponent<plyfold::UIElementTableViewController>();
        controller->m_tableView = table;
        controller->m_cellTemplate = cell;
        controller->Initialize();
        controller->SetNumOfCell(100);
        Frame();
    }
    engine::Task<bool> Run(int row, std::shared_ptr<engine::CancellationTokenSource> source) {
        auto step = std::make_shared<plyfold::TableViewClickButtonStep>();
        step->name = "pick_row";
        step->TargetPath = "view";
        step->targetIdx = row;
        return plyfold::StepWaits::RunCopy(step->Clone(), std::move(source));
    }
    void ScrollTo(float y) {
        scroll->set_verticalNormalizedPosition(1 - y / (contentRect->rect().height - 400));
        Frame();
    }
    static bool Canceled(const engine::Task<bool>& task) {
        try {
            task.GetResult();
        } catch (const engine::OperationCanceledException&) {
            return true;
        } catch (...) {
        }
        return false;
    }

    engine::ScrollView* scroll = nullptr;
    plyfold::UIElementTableViewController* controller = nullptr;
};

TEST_F(TableViewClickButtonTest, AWaitForARowNotInViewEndsWithTheRunsCancellation) {
    auto source = std::make_shared<engine::CancellationTokenSource>();
    auto run = Run(50, source);
    Frames(10);
    ASSERT_FALSE(run.IsCompleted()) << "row 50 has no cell until it is scrolled into view";
    source->Cancel();
    Frame();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(Canceled(run));
    EXPECT_TRUE(scroll->vertical) << "never locked: the row was not there";
}

// The tap on the row's button answers true, the row leaving the view first false, a cancellation
// ends the run; in each case the table scrolls again afterwards.
TEST_F(TableViewClickButtonTest, TheTableIsLockedWhileTheStepWaitsAndScrollsAgainAfterwards) {
    enum class End { Tap, RowLeaves, Cancel };
    for (End end : {End::Tap, End::RowLeaves, End::Cancel}) {
        SCOPED_TRACE(static_cast<int>(end));
        ScrollTo(0);
        const bool vertical = scroll->vertical, horizontal = scroll->horizontal;
        auto source = std::make_shared<engine::CancellationTokenSource>();
        auto run = Run(1, source);
        Frames(3);
        ASSERT_FALSE(run.IsCompleted());
        EXPECT_FALSE(scroll->vertical) << "locked while the step waits";
        if (end == End::Tap) controller->GetCellAt(1)->GetButton(0)->Press();
        if (end == End::RowLeaves) {
            scroll->vertical = true;  // code, not the player, moves the table on
            ScrollTo(800);
        }
        if (end == End::Cancel) source->Cancel();
        Frames(2);
        ASSERT_TRUE(run.IsCompleted());
        if (end == End::Cancel) {
            EXPECT_TRUE(Canceled(run));
        } else {
            EXPECT_EQ(run.GetResult(), end == End::Tap);
        }
        EXPECT_EQ(scroll->vertical, vertical);
        EXPECT_EQ(scroll->horizontal, horizontal);
    }
}

}  // namespace
