#pragma once

#include "engine/rx/Subject.h"
#include "ui/ButtonTableViewController.h"

#include <unordered_map>
#include <utility>

namespace plyfold {

// A table controller with a selected mark per row, kept by row so that a cell scrolled away and
// back (or reused for another row) shows its row's state. Single selection selects the tapped
// row and deselects the last one; with Multiselectable a tap only deselects a marked row.
template <class T>
class SelectableTableViewController : public ButtonTableViewController<T> {
public:
    bool Multiselectable = false;
    engine::rx::Subject<std::pair<int, bool>> onCellSelectStateChanged;
    bool DeselectAllOnReload = true;

    int LastSelectedCellIndex() const { return lastSelected_; }

    void Initialize() override {
        ButtonTableViewController<T>::Initialize();
        marks_.clear();
    }
    void SetupCell(int idx, T* cell) override {
        ButtonTableViewController<T>::SetupCell(idx, cell);
        if (!cell) return;
        if (IsCellSelected(idx))
            cell->OnCellSelected();
        else
            cell->OnCellDeselected();
    }
    void InitializeCell(T* cell) override {
        ButtonTableViewController<T>::InitializeCell(cell);
        cell->onCellSelected.Subscribe([this](const int& row) { OnCellSelected(row); }).AddTo(this->disposables);
    }

    virtual void Highlight(int row) { (void)row; }
    virtual void Select(int row, bool callEvent) { OnCellSelected(row, callEvent); }
    virtual void OnCellSelected(int row) { OnCellSelected(row, true); }
    virtual void OnCellSelected(int row, bool callEvent) {
        if (Multiselectable) {
            if (!IsCellSelected(row)) return;
            marks_[row] = false;
            if (T* cell = ShownCell(row)) cell->OnCellDeselected();
            if (callEvent) onCellSelectStateChanged.OnNext({row, false});
            return;
        }
        DeselectLast(true);
        lastSelected_ = row;
        if (IsCellSelected(row)) return;
        marks_[row] = true;
        if (T* cell = ShownCell(row)) cell->OnCellSelected();
        if (callEvent) onCellSelectStateChanged.OnNext({row, true});
    }

    // Unmarked rows have no entry: asking never adds one, so showing new rows does not allocate.
    bool IsCellSelected(int row) const {
        auto it = marks_.find(row);
        return it != marks_.end() && it->second;
    }
    void DeselectLast(bool callEvent) {
        if (lastSelected_ == -1) return;
        int row = lastSelected_;
        marks_[row] = false;
        if (T* cell = ShownCell(row)) cell->OnCellDeselected();
        if (callEvent) onCellSelectStateChanged.OnNext({row, false});
        lastSelected_ = -1;
    }

    template <class V>
    void Fields(V& v) {
        ButtonTableViewController<T>::Fields(v);
        v.Field("Multiselectable", Multiselectable);
        v.Field("DeselectAllOnReload", DeselectAllOnReload);
    }

protected:
    void SetLastSelectedCellIndex(int row) { lastSelected_ = row; }
    T* ShownCell(int row) const {
        TableViewBase* view = this->m_tableView.get();
        return view ? dynamic_cast<T*>(view->GetCellAt(row)) : nullptr;
    }

private:
    int lastSelected_ = -1;
    std::unordered_map<int, bool> marks_;
};

}  // namespace plyfold
