/*
 * Leads the player to a button in one table row and answers whether it was clicked. RunTask waits
 * for the row's cell, begins watching for the row to leave, shows the finger and then races the
 * click against that watch. The scroll lock covers the race only and is released before the
 * overlay is hidden. Objects needed across a wait are held by Ref, since the scene can change
 * meanwhile.
 */
#include "tutorial/TableViewClickButtonStep.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/FindGameObject.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "tutorial/TutorialViewAccess.h"
#include "tutorial/TutorialViewController.h"
#include "ui/TableViewBase.h"
#include "ui/UIElementTableCell.h"
#include "ui/UIElementTableViewController.h"

#include <vector>

namespace plyfold {
namespace {

// The first visibility change of one row to `visible`; the wait gives up with the token.
engine::Task<void> RowVisibility(engine::Ref<UIElementTableViewController> table, int row, bool visible,
                                 engine::CancellationToken token) {
    engine::TaskCompletionSource<bool> seen;
    const auto listener = table->onCellVisibilityChanged.Add([seen, row, visible](int index, bool shown) mutable {
        if (index == row && shown == visible) seen.TrySetResult(true);
    });
    // Lives in the coroutine's frame, so the listener is removed whether the wait ends with the
    // change or with a cancellation. The table may be gone by then, hence the test.
    struct Unsubscribe {
        engine::Ref<UIElementTableViewController> table;
        decltype(listener) token;
        ~Unsubscribe() {
            if (table) table->onCellVisibilityChanged.Remove(token);
        }
    } unsubscribe{table, listener};
    engine::Task<bool> wait = StepWaits::UntilCanceled(seen.GetTask(), token);
    co_await wait;
}

// The player's scrolling of the table comes back as it was, however the wait ends.
class ScrollLock {
public:
    // Without a scroll view the Ref stays empty and the destructor restores nothing.
    explicit ScrollLock(engine::ScrollView* scroll) : scroll_(scroll) {
        if (!scroll) return;
        vertical_ = scroll->vertical;
        horizontal_ = scroll->horizontal;
        scroll->vertical = false;
        scroll->horizontal = false;
    }
    ~ScrollLock() {
        if (engine::ScrollView* scroll = scroll_.get()) {
            scroll->vertical = vertical_;
            scroll->horizontal = horizontal_;
        }
    }
    ScrollLock(const ScrollLock&) = delete;
    ScrollLock& operator=(const ScrollLock&) = delete;

private:
    engine::Ref<engine::ScrollView> scroll_;
    bool vertical_ = true;
    bool horizontal_ = true;
};

}  // namespace

engine::Task<bool> TableViewClickButtonStep::RunTask(CancellationSource cancellation) {
    targetGO = engine::FindGameObject(TargetPath);
    if (!targetGO) {
        engine::Log::Error(name + " TableViewClickButton : target not found " + TargetPath);
        co_return false;
    }
    engine::Ref<UIElementTableViewController> table = targetGO->GetComponent<UIElementTableViewController>();
    // A missing object is logged and answered with false, but an object without a table is an
    // error and throws.
    if (!table) throw engine::InvalidOperationException("TableViewClickButton : " + TargetPath + " holds no table");
    const engine::CancellationToken token = WaitToken(cancellation);

    if (!table->GetCellAt(targetIdx)) {
        engine::Task<void> shown = RowVisibility(table, targetIdx, true, token);
        co_await shown;
    }
    // The wait above may have outlived the table, and a row reported as visible may have lost its
    // cell again, so both are looked up afresh before use.
    if (!table) co_return false;
    UIElementTableCell* cell = table->GetCellAt(targetIdx);
    if (!cell) co_return false;
    // Begun before the finger is shown: ShowFinger may wait for its tween, and a row that leaves
    // during that time must still be noticed.
    engine::Task<void> leftView = RowVisibility(table, targetIdx, false, token);

    engine::Ref<engine::Button> button = cell->GetButton(targetButtonIdx);
    if (!button) throw engine::InvalidOperationException("TableViewClickButton : the cell has no button " + std::to_string(targetButtonIdx));
    co_await ShowFinger(button->gameObject(), cancellation);

    bool clicked = false;
    {
        ScrollLock lock(table->gameObject()->GetComponentInChildren<engine::ScrollView>(true));
        // A row can have a live cell and still lie outside the visible range, so having found the
        // cell does not make this needless.
        if (TableViewBase* view = table->TableView(); view && !view->VisibleRange().Contains(targetIdx)) table->ScrollTo(targetIdx);
        // If the row has already left, no click is awaited and the answer is false.
        if (!leftView.IsCompleted()) {
            engine::Task<void> click = TutorialViewAccess::NextClick(button.get(), token);
            std::vector<engine::Task<void>> either{click, leftView};
            engine::Task<size_t> first = engine::WhenAny(either);
            co_await first;
            // Both waits also end when the token is cancelled, and WhenAny does not tell why one
            // ended. Throwing here keeps a cancelled run from passing as an ordinary false.
            if (token.IsCancellationRequested()) token.ThrowIfCancellationRequested();
            clicked = click.IsCompletedSuccessfully();
        }
    }
    if (showFinger())
        if (TutorialViewController* views = TutorialViewAccess::Controller()) views->ShowPanel(TutorialView::FINGER_PANEL, false);
    co_return clicked;
}

}  // namespace plyfold
