#pragma once

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/ITableViewDataSource.h"
#include "ui/TableViewBase.h"

#include <string>

namespace plyfold {

// The data source of one table view: the number of rows, each row's size and a cell for each
// row the view needs, made from the template or taken back from the view's idle cells under the
// template's reuse id (the one key the view parks cells by), then set up for its row.
template <class T>
class UITableViewController : public engine::Component, public ITableViewDataSource {
public:
    engine::Event<int, bool> onCellVisibilityChanged;
    engine::Ref<TableViewBase> m_tableView;
    engine::Ref<T> m_cellTemplate;
    engine::Ref<engine::GameObject> emptyTableHintText;

    TableViewBase* TableView() const { return m_tableView.get(); }
    int numInstancesCreated() const { return m_numInstancesCreated; }

    int GetNumberOfCellsForTableView(TableViewBase*) override { return m_numRows; }
    TableViewCell* GetCellForIndexInTableView(TableViewBase* view, int row) override {
        T* cell = nullptr;
        if (view && m_cellTemplate) cell = dynamic_cast<T*>(view->GetReusableCell(m_cellTemplate->reuseId));
        if (cell) {
            cell->Reset();
        } else {
            cell = MakeCell();
            if (!cell) return nullptr;
            InitializeCell(cell);
        }
        SetupCell(row, cell);
        return cell;
    }

    virtual void ReloadCell() {
        if (TableViewBase* view = m_tableView.get()) view->ReloadData();
    }
    virtual void Initialize() {
        TableViewBase* view = m_tableView.get();
        if (!view) return;
        view->set_dataSource(this);
        view->onCellVisibilityChanged = [this](int row, bool visible) { OnCellVisibilityChanged(row, visible); };
    }
    virtual void SetupCell(int idx, T* cell) {
        if (!cell) return;
        cell->Reset();
        cell->CellIndex = idx;
        cell->Setup(this);
    }
    virtual void InitializeCell(T* cell) {
        cell->gameObject()->SetActive(true);
        cell->Initialize();
        ++m_numInstancesCreated;
        cell->gameObject()->set_name("UIElementCellInstance_" + std::to_string(m_numInstancesCreated));
    }
    virtual void OnCellVisibilityChanged(int row, bool visible) { onCellVisibilityChanged.Raise(row, visible); }

    // Does not reload: callers follow it with ReloadCell.
    void SetNumOfCell(int num) {
        m_numRows = num < 0 ? 0 : num;
        if (engine::GameObject* hint = emptyTableHintText.get()) hint->SetActive(m_numRows == 0);
    }

    template <class V>
    void Fields(V& v) {
        v.Field("m_tableView", m_tableView);
        v.Field("m_cellTemplate", m_cellTemplate);
        v.Field("emptyTableHintText", emptyTableHintText);
    }

protected:
    void Start() override {
        if (engine::GameObject* hint = emptyTableHintText.get()) hint->SetActive(false);
    }
    void Teardown() override {
        // The view must not ask a destroyed controller for rows.
        if (TableViewBase* view = m_tableView.get(); view && view->dataSource() == this) {
            view->set_dataSource(nullptr);
            view->onCellVisibilityChanged = nullptr;
        }
    }
    T* MakeCell() {
        if (!m_cellTemplate) return nullptr;
        engine::GameObject* go = engine::Instantiate(m_cellTemplate->gameObject(), nullptr);
        return go ? go->GetComponent<T>() : nullptr;
    }
    glm::vec2 TemplateSize() {
        if (m_cellTemplate)
            if (auto* rt = m_cellTemplate->template GetComponent<engine::RectTransform>()) m_cellSize = {rt->rect().width, rt->rect().height};
        return m_cellSize;
    }

    glm::vec2 m_cellSize{0.0f};
    int m_numRows = 0;
    int m_numInstancesCreated = 0;
};

}  // namespace plyfold
