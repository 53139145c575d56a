#pragma once

#include "ui/SelectableCellContainer.h"
#include "ui/UIElementCell.h"

#include <memory>
#include <string>
#include <vector>

namespace plyfold {

// A selectable container of element cells whose count the page sets (numberOfCell) before it
// reloads; with autoInit every cell gets icon and text slot 0 from the authored arrays.
class UIElementCellContainer : public SelectableCellContainer {
public:
    bool autoInit = false;
    bool defaultSelectFirstOne = false;
    int numberOfCell = 0;
    UIGraphicUtils::Sprites iconSprites;
    std::vector<std::string> valueTexts;

    int GetNumberOfCell() override { return numberOfCell; }
    void InitializeCell(int index) override;
    void ForeachCell(const std::function<void(int, UIElementCell*)>& callback) {
        UICellContainer::ForeachCell<UIElementCell>(callback);
    }
    std::shared_ptr<engine::Sprite> GetIcon(int idx) const;
    std::string GetValueText(int idx) const;

    template <class V>
    void Fields(V& v) {
        SelectableCellContainer::Fields(v);
        v.Field("autoInit", autoInit);
        v.Field("defaultSelectFirstOne", defaultSelectFirstOne);
        v.Field("numberOfCell", numberOfCell);
        v.Field("valueTexts", valueTexts);
    }

protected:
    void Start() override;
};

}  // namespace plyfold
