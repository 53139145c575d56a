#pragma once

#include "engine/scene/Ref.h"
#include "ui/EnhancedUIElementCellSource.h"
#include "ui/UIElementCellContainer.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace plyfold {

// An element container whose cells are of several kinds: its data source picks each index's
// template, parent and reuse id, and fills it. Every reload parks all cells by reuse id first
// and takes them back out in index order, so a kind keeps its objects whatever the new mix.
class EnhancedUIElementCellContainer : public UIElementCellContainer {
public:
    engine::Ref<EnhancedUIElementCellSource> dataSource;
    engine::Ref<engine::RectTransform> reusableCellContainer;

    EnhancedUIElementCellSource* DataSource() const { return dataSource.get(); }
    void set_DataSource(EnhancedUIElementCellSource* source) { dataSource = source; }

    int GetNumberOfCell() override;
    void ReloadCell() override;
    void SetupCells() override;
    void InitializeCell(int index) override;
    virtual engine::GameObject* GetNewCellObject(int cellIndex);
    virtual void ReleaseCellObject(engine::GameObject* cellObject) { StoreCellForReuse(cellObject); }

    // The oldest parked cell of that id; nullptr when none is parked.
    UIElementCell* GetReusableCell(const std::string& reuseId);
    void StoreCellForReuse(engine::GameObject* cellObject);
    int ReusableCellCount() const;

    template <class V>
    void Fields(V& v) {
        UIElementCellContainer::Fields(v);
        v.Field("dataSource", dataSource);
        v.Field("reusableCellContainer", reusableCellContainer);
    }

private:
    std::unordered_map<std::string, std::vector<engine::Ref<UIElementCell>>> reusableCells_;
};

}  // namespace plyfold
