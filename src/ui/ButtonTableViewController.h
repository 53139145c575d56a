#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "ui/UITableViewController.h"

namespace plyfold {

// A table controller of button cells: every cell's clicks are relayed as (row, button index).
// The relays live as long as the controller, since cells are reused across rows.
template <class T>
class ButtonTableViewController : public UITableViewController<T> {
public:
    engine::Event<int, int> onCellButtonClick;

    void InitializeCell(T* cell) override {
        UITableViewController<T>::InitializeCell(cell);
        engine::Ref<T> ref(cell);
        auto token = cell->onButtonClick.Add([this](int cellIndex, int buttonIndex) { OnCellButtonClicked(cellIndex, buttonIndex); });
        engine::rx::Disposable([ref, token] {
            if (T* c = ref.get()) c->onButtonClick.Remove(token);
        }).AddTo(disposables);
    }
    glm::vec2 GetSizeForCellInTableView(TableViewBase*, int) override { return this->TemplateSize(); }
    virtual void OnCellButtonClicked(int cellIndex, int buttonIndex) { onCellButtonClick.Raise(cellIndex, buttonIndex); }

protected:
    void Teardown() override {
        disposables.Dispose();
        UITableViewController<T>::Teardown();
    }

    engine::rx::CompositeDisposable disposables;
};

}  // namespace plyfold
