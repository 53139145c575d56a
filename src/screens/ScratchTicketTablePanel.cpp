/*
 * Connects the table's cell container to the click streams that the popup pages subscribe to. A
 * cell click arrives as two indices, which ClickTicket turns into a ticket kind and a stream.
 * Cells are reloaded when the panel starts to show, and the source is reset when it starts to
 * hide.
 */
#include "screens/ScratchTicketTablePanel.h"

#include "screens/ScratchTicketCellSource.h"

namespace plyfold {

ScratchTicketCellSource* ScratchTicketTablePanel::scratchTicketCellSource() const {
    if (!scratchTicketElementCellContainer) return nullptr;
    return dynamic_cast<ScratchTicketCellSource*>(scratchTicketElementCellContainer->DataSource());
}

void ScratchTicketTablePanel::ReloadData() {
    if (scratchTicketElementCellContainer) scratchTicketElementCellContainer->ReloadCell();
}

void ScratchTicketTablePanel::ClickTicket(int cellIndex, int buttonIndex) {
    ScratchTicketCellSource* source = scratchTicketCellSource();
    if (!source) return;
    const auto& list = source->TicketList();
    // The index comes from the container, so one outside the current ticket list is dropped.
    if (cellIndex < 0 || cellIndex >= static_cast<int>(list.size())) return;
    if (buttonIndex == 0) clicked_.OnNext(list[static_cast<size_t>(cellIndex)]);
    else if (buttonIndex == 1) adClicked_.OnNext(list[static_cast<size_t>(cellIndex)]);
}

void ScratchTicketTablePanel::Initialize() {
    ViewPanel::Initialize();
    EnhancedUIElementCellContainer* container = scratchTicketElementCellContainer.get();
    // The flag is set only once a container exists, so a later call can still bind, while a
    // repeated call does not publish each click twice.
    if (clicksBound_ || !container) return;
    clicksBound_ = true;
    engine::Ref<ScratchTicketTablePanel> self(this);
    Disposable().Add(container->CellButtonClicked.Subscribe([self](const ButtonUICellContainer::ButtonEventArgs& click) {
        if (self) self->ClickTicket(click.cellIndex, click.buttonIndex);
    }));
}

void ScratchTicketTablePanel::OnTweenShowStart() {
    ViewPanel::OnTweenShowStart();
    ReloadData();
}

void ScratchTicketTablePanel::OnTweenHideStart() {
    ViewPanel::OnTweenHideStart();
    if (ScratchTicketCellSource* source = scratchTicketCellSource()) source->Reset();
}

}  // namespace plyfold
