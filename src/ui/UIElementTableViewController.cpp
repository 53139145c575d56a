/*
 * Lets single rows differ in size from the rest of the table. Setting up a cell gives it the row's
 * current size, then raises onCellSetup so that listeners can fill it. If a listener sets another
 * Size, the subscription made in InitializeCell stores it under the cell's row and tells the view.
 * Size queries look in that map first and fall back to the base class.
 */
#include "ui/UIElementTableViewController.h"

#include "engine/rx/Factories.h"
#include "ui/LinearTableView.h"

namespace plyfold {

void UIElementTableViewController::Initialize() {
    SelectableTableViewController::Initialize();
    // Nothing else empties this map, so custom sizes survive ReloadData and stay with the row
    // number, whatever data the row then shows.
    m_customRowSizes.clear();
}

void UIElementTableViewController::SetupCell(int idx, UIElementTableCell* cell) {
    SelectableTableViewController::SetupCell(idx, cell);
    if (!cell) return;
    // CellIndex must already be idx here, because this write can trigger OnCellHeightChanged,
    // which stores sizes under CellIndex. A cell reused from row 3 for row 7 would otherwise
    // change row 3.
    cell->Size().SetValue(GetHeightOfIdx(idx));
    onCellSetup.Raise(idx, cell);
}

void UIElementTableViewController::InitializeCell(UIElementTableCell* cell) {
    SelectableTableViewController::InitializeCell(cell);
    // Only changes: the size a new cell starts with says nothing about the row it will show, and
    // comparing it with row 0 would overwrite that row's own size.
    engine::Ref<UIElementTableCell> ref(cell);
    cell->Size()
        .SkipLatestValueOnSubscribe()
        .Subscribe([this, ref](const glm::vec2&) {
            if (UIElementTableCell* c = ref.get()) OnCellHeightChanged(c);
        })
        .AddTo(disposables);
}

glm::vec2 UIElementTableViewController::GetSizeForCellInTableView(TableViewBase* view, int row) {
    auto it = m_customRowSizes.find(row);
    if (it != m_customRowSizes.end()) {
        m_cellSize = it->second;
        return it->second;
    }
    return SelectableTableViewController::GetSizeForCellInTableView(view, row);
}

void UIElementTableViewController::OnCellHeightChanged(UIElementTableCell* cell) {
    glm::vec2 wanted = GetHeightOfIdx(cell->CellIndex);
    glm::vec2 current = cell->Size().Value();
    glm::vec2 d = current - wanted;
    // Compares squared lengths, so a difference below about 0.00001 counts as none. This also ends
    // the call caused by SetupCell writing the row's own size. Going from height 40 to 60 gives
    // 400 and passes.
    if (d.x * d.x + d.y * d.y < 9.9999994e-11f) return;
    // Stored before the view is told, so that a view asking for the size in response gets the new
    // one.
    m_customRowSizes[cell->CellIndex] = current;
    if (TableViewBase* view = m_tableView.get()) view->NotifyCellDimensionsChanged(cell->CellIndex);
}

void UIElementTableViewController::UpdateAllCell() {
    TableViewBase* view = m_tableView.get();
    if (!view) return;
    RowRange range = view->VisibleRange();
    for (int row = range.first; row < range.first + range.count; ++row) SetupCell(row, GetCellAt(row));
}

engine::rx::Observable<std::pair<int, UIElementTableCell*>> UIElementTableViewController::OnCellSetupAsObservable() {
    engine::Ref<UIElementTableViewController> self(this);
    // Each subscription adds its own handler and removes it by token on disposal. Both steps go
    // through the reference, so subscribing or disposing after the controller is gone does
    // nothing.
    return engine::rx::Create<std::pair<int, UIElementTableCell*>>([self](auto observer) {
        UIElementTableViewController* c = self.get();
        if (!c) return engine::rx::Disposable();
        auto token = c->onCellSetup.Add([observer](int row, UIElementTableCell* cell) { observer->OnNext({row, cell}); });
        return engine::rx::Disposable([self, token] {
            if (UIElementTableViewController* owner = self.get()) owner->onCellSetup.Remove(token);
        });
    });
}

// Every linear view scrolls by value (the vertical and horizontal ones as well as the plain one).
void UIElementTableViewController::ScrollToTop() {
    if (auto* view = dynamic_cast<LinearTableView*>(m_tableView.get())) view->ForceUpdateScrollValue(0);
}

void UIElementTableViewController::ScrollTo(int lineIdx) {
    if (auto* view = dynamic_cast<LinearTableView*>(m_tableView.get())) view->SetScrollValue(view->GetScrollValueForLine(lineIdx, true));
}

}  // namespace plyfold
