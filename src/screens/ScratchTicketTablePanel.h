#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "ui/EnhancedUIElementCellContainer.h"
#include "ui/ViewPanel.h"

namespace plyfold {

class ScratchTicketCellSource;
struct ScratchTicketConfig;

// The ticket table: every kind in sections by group with a countdown to the next daily refresh.
// Clicks on a ticket's play and video buttons are published with the kind; the popup layer
// decides what follows.
class ScratchTicketTablePanel : public ViewPanel {
public:
    engine::Ref<EnhancedUIElementCellContainer> scratchTicketElementCellContainer;

    // The data source behind the container; none when it is of another type.
    ScratchTicketCellSource* scratchTicketCellSource() const;

    engine::rx::Observable<const ScratchTicketConfig*> ScratchTicketClickedAsObservable() const { return clicked_.AsObservable(); }
    engine::rx::Observable<const ScratchTicketConfig*> ScratchTicketAdClickedAsObservable() const {
        return adClicked_.AsObservable();
    }
    // Rebuilds every section and cell.
    void ReloadData();
    // A ticket cell's button: 0 plays, 1 buys a ticket with a video.
    void ClickTicket(int cellIndex, int buttonIndex);
    // The base panel's, and the ticket cells' button clicks to ClickTicket.
    void Initialize() override;

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("scratchTicketElementCellContainer", scratchTicketElementCellContainer);
    }

protected:
    void OnTweenShowStart() override;
    void OnTweenHideStart() override;

private:
    engine::rx::Subject<const ScratchTicketConfig*> clicked_;
    engine::rx::Subject<const ScratchTicketConfig*> adClicked_;
    bool clicksBound_ = false;
};

}  // namespace plyfold
