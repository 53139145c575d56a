#pragma once

#include "engine/rx/Disposable.h"
#include "engine/scene/Ref.h"
#include "ui/UIElementCellContainer.h"
#include "ui/UIElementTableCell.h"

namespace plyfold {

// A row of the exploration areas page: the area's own slots and a strip of animal slot cells.
// The row owns its countdown: a new set-up, a reset for reuse or the row's end stops it.
class ExplorationAreaTableCell : public UIElementTableCell {
public:
    engine::Ref<UIElementCellContainer> itemContainer;
    engine::rx::Disposable timerDisposable;

    void Initialize() override;
    void Reset() override;
    // Ends the running countdown, if any.
    void StopTimer();

    template <class V>
    void Fields(V& v) {
        UIElementTableCell::Fields(v);
        v.Field("itemContainer", itemContainer);
    }

protected:
    void Teardown() override;
};

}  // namespace plyfold
