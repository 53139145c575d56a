#include "ui/SelectToSwitch.h"

#include "ui/GraphicSwitch.h"
#include "ui/SelectableCellContainer.h"

namespace plyfold {

void SelectToSwitch::Start() {
    SelectableCellContainer* container = selectableCellContainer.get();
    if (!container) return;
    engine::Ref<SelectToSwitch> self(this);
    subscription_.Add(container->onCellSelected.Subscribe([self](int index) {
        // The switch is looked up at each selection: one destroyed since is skipped.
        if (self && self->graphicSwitch) self->graphicSwitch->Switch(index);
    }));
}

void SelectToSwitch::Teardown() { subscription_.Dispose(); }

}  // namespace plyfold
