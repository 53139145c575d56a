#pragma once

#include "ui/TableViewCell.h"

#include <string>

namespace plyfold {

class ITableViewDataSource;

// Base of the cells that table controllers fill: the row shown and the controller that set the
// cell up. The cell's reuse id is the one key under which the view parks it and the controller
// asks for it again.
class UITableCell : public TableViewCell {
public:
    int CellIndex = 0;

    const std::string& GetReuseId() const { return reuseId; }
    ITableViewDataSource* dataSource() const { return dataSource_; }

    virtual void Initialize() {}
    virtual void Setup(ITableViewDataSource* source) { dataSource_ = source; }
    virtual void Reset() = 0;

private:
    ITableViewDataSource* dataSource_ = nullptr;
};

}  // namespace plyfold
