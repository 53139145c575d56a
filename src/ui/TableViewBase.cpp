#include "ui/TableViewBase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace plyfold {

TableViewBase::~TableViewBase() = default;

engine::ScrollView* TableViewBase::scrollRect() const {
    if (!m_scrollRect) m_scrollRect = GetComponent<engine::ScrollView>();
    return m_scrollRect.get();
}

engine::RectTransform* TableViewBase::content() const {
    engine::ScrollView* sv = scrollRect();
    return sv ? sv->content() : nullptr;
}

engine::RectTransform* TableViewBase::ownRect() const { return GetComponent<engine::RectTransform>(); }

void TableViewBase::OnCreated() {
    isEmpty_ = true;
    m_scrollRect = GetComponent<engine::ScrollView>();
    engine::GameObject* holder = engine::GameObject::Create("ReusableCells", gameObject()->scene());
    auto* holderRect = holder->AddComponent<engine::RectTransform>();
    holder->transform().SetParent(&transform(), false);
    holder->SetActive(false);
    m_reusableCellContainer = holderRect;
    m_startContentPlaceHolder = CreateEmptyContentPlaceHolderElement(startPlaceHolderName_);
    m_endContentPlaceholder = CreateEmptyContentPlaceHolderElement(endPlaceHolderName_);
    if (engine::RectTransform* c = content()) {
        m_startContentPlaceHolder->transform().SetParent(&c->transform(), false);
        m_endContentPlaceholder->transform().SetParent(&c->transform(), false);
    }
}

engine::LayoutElement* TableViewBase::CreateEmptyContentPlaceHolderElement(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, gameObject()->scene());
    go->AddComponent<engine::RectTransform>();
    return go->AddComponent<engine::LayoutElement>();
}

void TableViewBase::set_dataSource(ITableViewDataSource* source) {
    m_dataSource = source;
    m_requiresReload = true;
}

void TableViewBase::Update() {
    if (m_requiresReload) ReloadData();
}

void TableViewBase::LateUpdate() {
    if (m_requiresRefresh) RefreshVisibleCells();
}

void TableViewBase::OnEnabled() {
    engine::ScrollView* sv = scrollRect();
    if (!sv || listenToken_) return;
    listened_ = sv;
    listenToken_ = sv->onValueChanged.Add([this](glm::vec2 p) { ScrollViewValueChanged(p); });
}

void TableViewBase::OnDisabled() {
    if (engine::ScrollView* sv = listened_.get(); sv && listenToken_) sv->onValueChanged.Remove(listenToken_);
    listenToken_ = 0;
    listened_ = nullptr;
}

void TableViewBase::ScrollViewValueChanged(glm::vec2) { m_requiresRefresh = true; }

TableViewCell* TableViewBase::GetReusableCell(const std::string& reuseId) {
    auto it = m_reusableCells.find(reuseId);
    while (it != m_reusableCells.end() && !it->second.empty()) {
        engine::Ref<TableViewCell> cell = it->second.pop_front();
        if (!cell.alive()) continue;
        cell->idle_ = false;
        return cell.get();
    }
    return nullptr;
}

int TableViewBase::ReusableCellCount() const {
    int n = 0;
    for (const auto& [id, queue] : m_reusableCells) n += static_cast<int>(queue.size());
    return n;
}

TableViewCell* TableViewBase::GetCellAt(int row) const {
    if (m_visibleCells.empty() || row < visibleFirstRow_) return nullptr;
    auto i = static_cast<size_t>(row - visibleFirstRow_);
    return i < m_visibleCells.size() ? m_visibleCells[i].get() : nullptr;
}

void TableViewBase::RecordVisibleCell(int row, TableViewCell* cell, bool atEnd) {
    if (m_visibleCells.empty()) {
        visibleFirstRow_ = row;
        m_visibleCells.push_back(cell);
    } else if (atEnd) {
        m_visibleCells.push_back(cell);
    } else {
        m_visibleCells.push_front(cell);
        visibleFirstRow_ = row;
    }
    // Listeners of the row's entry test it against the visible range, which must hold it by then.
    m_visibleRange = RowRange{visibleFirstRow_, static_cast<int>(m_visibleCells.size())};
}

void TableViewBase::HideCell(bool last) {
    if (m_visibleCells.empty()) return;
    int row = last ? m_visibleRange.Last() : m_visibleRange.first;
    engine::Ref<TableViewCell> cell = last ? m_visibleCells.pop_back() : m_visibleCells.pop_front();
    if (!last) ++visibleFirstRow_;
    if (TableViewCell* c = cell.get()) StoreCellForReuse(c);
    --m_visibleRange.count;
    if (!last) ++m_visibleRange.first;
    if (onCellVisibilityChanged) onCellVisibilityChanged(row, false);
}

void TableViewBase::StoreCellForReuse(TableViewCell* cell) {
    if (cell->reuseId.empty()) {
        engine::Destroy(cell->gameObject());
        return;
    }
    m_reusableCells[cell->reuseId].push_back(cell);
    cell->idle_ = true;
    if (parkingDepth_ > 0) {
        leaving_.push_back(cell);
        return;
    }
    // Under the inactive holder the cell drops out of view without being deactivated itself.
    if (engine::RectTransform* holder = m_reusableCellContainer.get()) cell->transform().SetParent(&holder->transform(), false);
}

void TableViewBase::EndParking() {
    if (--parkingDepth_ > 0) return;
    engine::RectTransform* holder = m_reusableCellContainer.get();
    for (auto& ref : leaving_)
        if (TableViewCell* cell = ref.get(); cell && cell->idle_ && holder) cell->transform().SetParent(&holder->transform(), false);
    leaving_.clear();
}

void TableViewBase::ClearAllCells() {
    while (!m_visibleCells.empty()) HideCell(false);
    m_visibleRange = RowRange{0, 0};
    visibleFirstRow_ = 0;
}

void TableViewBase::RecalculateVisibleCellsFromScratch() {
    BeginParking();
    ClearAllCells();
    SetInitialVisibleCells();
    EndParking();
}

void TableViewBase::SetInitialVisibleCells() {
    RowRange range = CalculateCurrentVisibleRange();
    for (int row = range.first; row < range.first + range.count; ++row) AddCell(row, true);
    m_visibleRange = range;
    UpdatePaddingElements();
}

void TableViewBase::RefreshVisibleCells() {
    m_requiresRefresh = false;
    if (isEmpty_) return;
    RowRange next = CalculateCurrentVisibleRange();
    if (m_visibleRange.count == 0 || next.count == 0) {
        RecalculateVisibleCellsFromScratch();
        return;
    }
    int oldFirst = m_visibleRange.first;
    int oldLast = m_visibleRange.Last();
    int newLast = next.Last();
    if (oldLast < next.first || newLast < oldFirst) {
        RecalculateVisibleCellsFromScratch();
        return;
    }
    // Rows leave first, so that the rows entering in the same refresh reuse their cells.
    BeginParking();
    for (int i = 0; i < next.first - oldFirst; ++i) HideCell(false);
    for (int i = 0; i < oldLast - newLast; ++i) HideCell(true);
    for (int row = m_visibleRange.first - 1; row >= next.first; --row) AddCell(row, false);
    for (int row = oldLast + 1; row <= newLast; ++row) AddCell(row, true);
    m_visibleRange = next;
    UpdatePaddingElements();
    EndParking();
}

}  // namespace plyfold
