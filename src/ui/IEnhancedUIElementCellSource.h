#pragma once

#include <string>

namespace engine {
class Transform;
}

namespace plyfold {

class UICell;
class UIElementCell;

// What an element container with a data source asks for every cell index: its template, its
// parent and its reuse id, with hooks around the set-up and the filling of each cell.
class IEnhancedUIElementCellSource {
public:
    virtual ~IEnhancedUIElementCellSource() = default;
    virtual int GetNumberOfCell() = 0;
    virtual UICell* GetCellTemplate(int cellIndex) = 0;
    virtual engine::Transform* GetCellContainer(int cellIndex) = 0;
    virtual void BeforeSetupCell() = 0;
    virtual void AfterSetupCells() = 0;
    virtual void ReloadData() = 0;
    virtual void Reset() = 0;
    virtual void SetupCell(int cellIndex, UIElementCell* cell) = 0;
    virtual std::string GetReuseableId(int cellIndex) = 0;
};

}  // namespace plyfold
