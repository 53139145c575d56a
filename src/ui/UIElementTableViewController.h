#pragma once

#include "engine/rx/Observable.h"
#include "ui/SelectableTableViewController.h"
#include "ui/UIElementTableCell.h"

#include <unordered_map>
#include <utility>

namespace plyfold {

// The table controller of the feature pages: a page sets the row count, reloads, fills each
// cell in its onCellSetup handler and listens to clicks and selections. A cell that sets its
// Size makes its row that size, also for the cells that later show the row.
class UIElementTableViewController : public SelectableTableViewController<UIElementTableCell> {
public:
    engine::Event<int, UIElementTableCell*> onCellSetup;

    void Initialize() override;
    void SetupCell(int idx, UIElementTableCell* cell) override;
    void InitializeCell(UIElementTableCell* cell) override;
    glm::vec2 GetSizeForCellInTableView(TableViewBase* view, int row) override;

    // Fills every shown cell again, in row order.
    void UpdateAllCell();
    engine::rx::Observable<std::pair<int, UIElementTableCell*>> OnCellSetupAsObservable();
    glm::vec2 GetHeightOfIdx(int row) { return GetSizeForCellInTableView(m_tableView.get(), row); }
    void OnCellHeightChanged(UIElementTableCell* cell);
    void ScrollToTop();
    void ScrollTo(int lineIdx);
    void ReloadData() { ReloadCell(); }
    UIElementTableCell* GetCellAt(int idx) const { return ShownCell(idx); }

private:
    std::unordered_map<int, glm::vec2> m_customRowSizes;
};

}  // namespace plyfold
