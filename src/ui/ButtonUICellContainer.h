#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "ui/UICellContainer.h"

namespace plyfold {

// A cell container that relays its cells' button clicks as one stream. A relayed click closes
// the click gate for buttonEventInvokeInterval milliseconds, so a double tap acts once.
class ButtonUICellContainer : public UICellContainer {
public:
    // One relayed click: the cell that raised it (nullptr when code raised it), its index and
    // the button's index within the cell.
    struct ButtonEventArgs {
        UICell* sender = nullptr;
        int cellIndex = 0;
        int buttonIndex = 0;
    };

    int buttonEventInvokeInterval = 200;
    engine::rx::Subject<ButtonEventArgs> CellButtonClicked;

    bool CanInvoke() const { return canInvoke_; }
    // Closing the gate starts its own timer that opens it again on the frame loop; earlier
    // timers keep running. The timers end with the container.
    void SetCanInvoke(bool value);

    virtual void OnCellButtonClicked(const ButtonEventArgs& args);

    template <class V>
    void Fields(V& v) {
        UICellContainer::Fields(v);
        v.Field("buttonEventInvokeInterval", buttonEventInvokeInterval);
    }

protected:
    void Teardown() override;

private:
    bool canInvoke_ = true;
    engine::rx::CompositeDisposable timers_;
};

}  // namespace plyfold
