#pragma once

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "screens/InGameItemCollectorCell.h"
#include "screens/InGameItemCollectorCellContainerBase.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace plyfold {

// The markers of one kind of world item (hearts, power-ups): a cell per record of its own copy
// of the world's list. Removing a record plays the collect animation on the cell that showed
// that record; the others are set up again so each shows the record at its own index.
template <class T>
class InGameItemCollectorCellContainer : public InGameItemCollectorCellContainerBase {
public:
    std::vector<std::shared_ptr<T>> inGameItemVisualDatas;
    bool removeCell = false;
    int targetCellIndex = -1;
    engine::Ref<InGameItemCollectorCell> targetCell;

    int GetNumberOfCell() override { return static_cast<int>(inGameItemVisualDatas.size()); }

    virtual void UpdateList(std::vector<std::shared_ptr<T>> list) {
        inGameItemVisualDatas = std::move(list);
        targetCellIndex = -1;
        removeCell = false;
        ReloadCell();
    }

    // Adds or removes one record. A removal finds the record in this container's own list: the
    // world's list may hold records this container leaves out, so its positions are not ours.
    // A record that is not listed (or listed twice on add) changes nothing.
    void UpdateList(const std::shared_ptr<T>& record, bool add) {
        if (!record) return;
        auto it = std::find(inGameItemVisualDatas.begin(), inGameItemVisualDatas.end(), record);
        if (add) {
            if (it != inGameItemVisualDatas.end() || !Accepts(*record)) return;
            inGameItemVisualDatas.push_back(record);
            targetCellIndex = static_cast<int>(inGameItemVisualDatas.size()) - 1;
            removeCell = false;
        } else {
            if (it == inGameItemVisualDatas.end()) {
                engine::Log::Warning("[" + gameObject()->name() + "] removed record is not listed");
                return;
            }
            targetCellIndex = static_cast<int>(it - inGameItemVisualDatas.begin());
            inGameItemVisualDatas.erase(it);
            removeCell = true;
        }
        ReloadCell();
    }

    std::shared_ptr<T> GetVisualData(int index) const {
        if (index < 0 || index >= static_cast<int>(inGameItemVisualDatas.size())) return nullptr;
        return inGameItemVisualDatas[static_cast<size_t>(index)];
    }
    std::shared_ptr<InGameItemVisualData> GetVisualDataBase(int index) const override { return GetVisualData(index); }
    // The cell's index of a record; -1 when it is not listed.
    int IndexOf(const std::shared_ptr<T>& record) const {
        auto it = std::find(inGameItemVisualDatas.begin(), inGameItemVisualDatas.end(), record);
        return it == inGameItemVisualDatas.end() ? -1 : static_cast<int>(it - inGameItemVisualDatas.begin());
    }

    void UpdatePosition() {
        for (int i = 0; i < static_cast<int>(cells.size()); ++i)
            if (auto* cell = GetCell<InGameItemCollectorCell>(i)) cell->UpdatePosition();
    }

    void SetupCells() override {
        if (targetCellIndex != -1 && removeCell && targetCellIndex < static_cast<int>(cells.size())) {
            engine::GameObject* go = cells[static_cast<size_t>(targetCellIndex)].get();
            cells.erase(cells.begin() + targetCellIndex);
            targetCell = go ? go->GetComponent<InGameItemCollectorCell>() : nullptr;
            if (InGameItemCollectorCell* cell = targetCell.get()) cell->PlayCollect();
        }
        targetCellIndex = -1;
        removeCell = false;
        if (!cellTemplate && static_cast<int>(cells.size()) < GetNumberOfCell()) {
            engine::Log::Error("The cell template is null " + gameObject()->name());
            return;
        }
        InGameItemCollectorCellContainerBase::SetupCells();
    }

protected:
    // Records this container never shows.
    virtual bool Accepts(const T& record) const {
        (void)record;
        return true;
    }
};

}  // namespace plyfold
