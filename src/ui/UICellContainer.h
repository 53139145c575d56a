#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/UICell.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class RectTransform;
}

namespace plyfold {

class UICellObjectPool;

// A short list that keeps one scene object per cell under its container: exactly as many cells
// as GetNumberOfCell answers, made from a template, rented from a pool or shown from authored
// preset cells. A reload keeps the cells already there and only adds or removes the difference
// at the end, then sets every cell up again with its index.
class UICellContainer : public engine::Component {
public:
    engine::Ref<engine::RectTransform> containerTransform;
    engine::Ref<UICell> cellTemplate;
    std::vector<engine::Ref<engine::GameObject>> cells;
    bool usePresetCells = false;
    std::vector<engine::Ref<UICell>> presetCells;
    bool autoSetup = true;
    engine::Ref<engine::GameObject> emptyTableHintText;
    bool usePool = false;

    UICellContainer();
    ~UICellContainer() override;

    // Sets the cells up for the current count and shows the empty hint when there are none.
    virtual void ReloadCell();
    // Hides preset cells and destroys the others, from the front of the list.
    virtual void ResetCell();
    virtual void SetupCells();
    virtual void InitializeCell(int index);
    virtual int GetNumberOfCell() = 0;

    // nullptr for an index outside the cell list.
    UICell* GetCell(int index) const;
    template <class T>
    T* GetCell(int index) const {
        UICell* cell = GetCell(index);
        return cell ? cell->GetComponent<T>() : nullptr;
    }
    // Every index below the count, asked again before each step; a missing cell passes nullptr.
    template <class T>
    void ForeachCell(const std::function<void(int, T*)>& callback) {
        if (!callback) return;
        for (int i = 0; i < GetNumberOfCell(); ++i) callback(i, GetCell<T>(i));
    }
    void ReverseCells();
    // The active cells below the container, in hierarchy order.
    void FindPresetCells();

    engine::RectTransform* ContainerTransform() const { return containerTransform.get(); }
    UICell* CellTemplate() const { return cellTemplate.get(); }
    UICellObjectPool* pool() const { return pool_.get(); }

    template <class V>
    void Fields(V& v) {
        v.Field("containerTransform", containerTransform);
        v.Field("cellTemplate", cellTemplate);
        v.Field("usePresetCells", usePresetCells);
        v.Field("presetCells", presetCells);
        v.Field("autoSetup", autoSetup);
        v.Field("emptyTableHintText", emptyTableHintText);
        v.Field("usePool", usePool);
    }

protected:
    // Once before the first frame: the pool, the automatic set-up and the empty hint.
    void Start() override;
    void UpdateEmptyHint();
    engine::Transform* CellParent() const;

private:
    std::unique_ptr<UICellObjectPool> pool_;
};

}  // namespace plyfold
