#pragma once

#include "engine/core/Event.h"
#include "engine/rx/Pair.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Ref.h"
#include "ui/ButtonUICellContainer.h"

#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <utility>
#include <vector>

namespace engine {
class GridLayoutGroup;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace plyfold {

class GraphicSwitch;
class SelectableCell;

// A button cell container with a selected mark per cell index: single selection (optionally
// selecting again or deselecting on a second tap) or multiple selection, a veto predicate, a
// tab switch that follows the selection, a grid count that fills its layout area and follows
// its size, and centring a cell in the scroll view.
class SelectableCellContainer : public ButtonUICellContainer {
public:
    engine::rx::Subject<std::pair<int, bool>> onCellStateChanged;
    engine::rx::Subject<int> onCellSelected;
    engine::rx::Subject<int> onAllCellDeselected;

    bool Multiselectable = false;
    bool canSelectAgain = false;
    bool deselectOnTap = false;
    bool selectToSwitch = false;
    engine::Ref<GraphicSwitch> graphicSwitch;
    engine::Ref<engine::RectTransform> layoutTransform;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    int defaultCellPerRow = 1;
    int defaultMinRows = 1;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::RectTransform> MaskTransform;

    int LastSelectedCellIndex() const { return lastSelected_; }

    bool Select(int idx);
    void SelectFirst() { Select(0); }
    void SelectFirstIfNeeded();
    void SelectPrevious() { Select(lastSelected_ == -1 ? 0 : lastSelected_); }
    void DeselectLast();
    bool IsCellSelected(int idx);
    int SelectedCount() const;
    void SetDefaultSelected(const std::vector<int>& indexes);
    virtual void SetCanSelectChecker(std::function<bool(int)> checker) { canSelectChecker_ = std::move(checker); }
    void ScrollToCell(int idx);
    // Moves the scroll view so that the target's centre meets the mask's centre (only logs the
    // positions when snap is false).
    void CenterOnItem(engine::RectTransform* target, bool snap);

    int CellPerRow() const;
    int MinRows() const;
    int GetNumberOfCell() override { return CellPerRow() * MinRows(); }
    void SetupCells() override;
    void OnCellButtonClicked(const ButtonEventArgs& args) override;
    virtual void OnCellSelected(int cellIndex);

    template <class V>
    void Fields(V& v) {
        ButtonUICellContainer::Fields(v);
        v.Field("Multiselectable", Multiselectable);
        v.Field("canSelectAgain", canSelectAgain);
        v.Field("deselectOnTap", deselectOnTap);
        v.Field("selectToSwitch", selectToSwitch);
        v.Field("graphicSwitch", graphicSwitch);
        v.Field("layoutTransform", layoutTransform);
        v.Field("gridLayoutGroup", gridLayoutGroup);
        v.Field("defaultCellPerRow", defaultCellPerRow);
        v.Field("defaultMinRows", defaultMinRows);
    }

protected:
    void OnCreated() override;
    void Start() override;
    void Teardown() override;
    void SetLastSelectedCellIndex(int idx) { lastSelected_ = idx; }
    void OnRectTransformDimensionsChanged();
    void OnEndOfFrame() override;

private:
    void DriveSwitch(int cellIndex);
    SelectableCell* CellAt(int idx) const;

    int lastSelected_ = -1;
    std::map<int, bool> marks_;
    glm::vec2 lastSize_{0.0f};
    std::function<bool(int)> canSelectChecker_;
    engine::Event<>::Token sizeToken_ = 0;
    bool reloadQueued_ = false;
};

}  // namespace plyfold
