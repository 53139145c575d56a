#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/RingBuffer.h"
#include "ui/RowRange.h"
#include "ui/TableViewCell.h"

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class LayoutElement;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace plyfold {

class ITableViewDataSource;

// A long list in a scroll view that keeps only the rows in view as cells. Two spacers before and
// after the shown rows stand for the rows that are not there, so the content keeps its full size.
// Rows that leave the view wait, by reuse id, under an inactive holder until the data source
// asks for a cell of that id. A new data source rebuilds the rows in the next frame's update; a
// scroll rearranges them once, after the update of the frame in which it happened.
class TableViewBase : public engine::Component {
public:
    std::function<void(int row, bool visible)> onCellVisibilityChanged;

    ~TableViewBase() override;

    ITableViewDataSource* dataSource() const { return m_dataSource; }
    // Stores the source; the rows appear at the next frame.
    void set_dataSource(ITableViewDataSource* source);
    const RowRange& VisibleRange() const { return m_visibleRange; }
    bool isEmpty() const { return isEmpty_; }

    virtual void ReloadData() = 0;
    virtual void NotifyCellDimensionsChanged(int row) = 0;
    virtual RowRange CalculateCurrentVisibleRange() = 0;
    virtual void UpdatePaddingElements() = 0;
    virtual void AddCell(int row, bool atEnd) = 0;
    virtual void ScrollViewValueChanged(glm::vec2 position);
    virtual void ClearAllCells();
    virtual void HideCell(bool last);
    virtual void StoreCellForReuse(TableViewCell* cell);
    virtual void RecalculateVisibleCellsFromScratch();
    virtual void SetInitialVisibleCells();
    virtual void RefreshVisibleCells();

    // The oldest idle cell of that id, nullptr when none waits.
    TableViewCell* GetReusableCell(const std::string& reuseId);
    // The shown cell of the row, nullptr when the row is not shown.
    TableViewCell* GetCellAt(int row) const;
    engine::LayoutElement* CreateEmptyContentPlaceHolderElement(const std::string& name);

    engine::ScrollView* scrollRect() const;
    engine::RectTransform* content() const;
    // Cells waiting for reuse, over every id.
    int ReusableCellCount() const;
    bool requiresReload() const { return m_requiresReload; }

protected:
    void OnCreated() override;
    void Update() override;
    void LateUpdate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void set_isEmpty(bool value) { isEmpty_ = value; }
    // Records a shown cell at one end of the shown rows (rows are shown as one run).
    void RecordVisibleCell(int row, TableViewCell* cell, bool atEnd);
    engine::RectTransform* ownRect() const;
    // While a rearrangement runs, cells that leave stay where they are until it ends: a row
    // entering in the same pass takes them without a trip through the inactive holder (which
    // would switch every component of the cell off and on again).
    void BeginParking() { ++parkingDepth_; }
    void EndParking();

    bool m_requiresReload = false;
    bool m_requiresRefresh = false;
    engine::Ref<engine::RectTransform> m_reusableCellContainer;
    ITableViewDataSource* m_dataSource = nullptr;
    mutable engine::Ref<engine::ScrollView> m_scrollRect;
    RowRange m_visibleRange;
    engine::Ref<engine::LayoutElement> m_startContentPlaceHolder;
    engine::Ref<engine::LayoutElement> m_endContentPlaceholder;
    // Names of the spacers; the horizontal view names them after its sides.
    std::string startPlaceHolderName_ = "StartContentPlaceHolder";
    std::string endPlaceHolderName_ = "EndContentPlaceHolder";

private:
    std::unordered_map<std::string, RingBuffer<engine::Ref<TableViewCell>>> m_reusableCells;
    // The shown cells in row order, the first being row visibleFirstRow_.
    RingBuffer<engine::Ref<TableViewCell>> m_visibleCells;
    int visibleFirstRow_ = 0;
    int parkingDepth_ = 0;
    std::vector<engine::Ref<TableViewCell>> leaving_;
    bool isEmpty_ = true;
    engine::Ref<engine::ScrollView> listened_;
    engine::Event<glm::vec2>::Token listenToken_ = 0;
};

}  // namespace plyfold
