#pragma once

#include <glm/vec2.hpp>

namespace plyfold {

class TableViewBase;
class TableViewCell;

// What a table view asks of its rows: how many, how large, and a filled cell for one row
// (taken from the view's idle cells or newly made).
class ITableViewDataSource {
public:
    virtual ~ITableViewDataSource() = default;
    virtual int GetNumberOfCellsForTableView(TableViewBase* tableView) = 0;
    virtual glm::vec2 GetSizeForCellInTableView(TableViewBase* tableView, int row) = 0;
    virtual TableViewCell* GetCellForIndexInTableView(TableViewBase* tableView, int row) = 0;
};

}  // namespace plyfold
