/*
 * Ties a cell's buttons to the container that sets it up. Initialize() ends the last showing's
 * subscriptions, stores the container and index and hooks the buttons; a click then goes to the
 * container with the cell and both indices. Reset() ends the subscriptions but keeps the
 * listeners, and teardown removes both.
 */
#include "ui/ButtonUICell.h"

#include "engine/core/Exception.h"
#include "engine/ui/Button.h"
#include "ui/ButtonUICellContainer.h"

#include <string>

namespace plyfold {

void ButtonUICell::Initialize(UICellContainer* container, int index) {
    DropDisposable();
    InitButtons(container, index);
}

void ButtonUICell::Reset() { DropDisposable(); }

void ButtonUICell::Teardown() {
    DropDisposable();
    RemoveButtonListeners();
}

void ButtonUICell::DropDisposable() {
    if (!disposable_) return;
    auto group = std::move(disposable_);
    group->Dispose();
}

// Creates the group on first use. Callers should not keep the reference, because the next set-up,
// Reset() or teardown destroys the group.
engine::rx::CompositeDisposable& ButtonUICell::Disposable() {
    if (!disposable_) disposable_ = std::make_unique<engine::rx::CompositeDisposable>();
    return *disposable_;
}

void ButtonUICell::RemoveButtonListeners() {
    // A button may be destroyed before its cell; its token is then simply dropped.
    for (auto& [button, token] : listeners_)
        if (engine::Button* b = button.get()) b->onClick.Remove(token);
    listeners_.clear();
}

void ButtonUICell::InitButtons(UICellContainer* container, int index) {
    cellContainer_ = dynamic_cast<ButtonUICellContainer*>(container);
    cellIndex_ = index;
    RemoveButtonListeners();
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::Button* b = buttons[i].get();
        if (!b) continue;
        // Copied into the listener as the position in the list, empty slots included: with slot 0
        // empty, the button in slot 1 reports 1.
        int buttonIndex = static_cast<int>(i);
        auto token = b->onClick.Add([this, buttonIndex] { OnCellButtonClicked(buttonIndex); });
        listeners_.emplace_back(b, token);
    }
}

void ButtonUICell::OnCellButtonClicked(int buttonIndex) {
    // A cell set up by a container of another kind has nobody to tell.
    if (ButtonUICellContainer* c = cellContainer_.get())
        c->OnCellButtonClicked(ButtonUICellContainer::ButtonEventArgs{this, cellIndex_, buttonIndex});
}

void ButtonUICell::SetButtonsEnable(bool enable) {
    for (auto& b : buttons)
        if (b) b->set_interactable(enable);
}

// An empty slot gives null, so a valid index alone does not promise a button.
engine::Button* ButtonUICell::GetButton(int idx) const {
    if (idx < 0 || static_cast<size_t>(idx) >= buttons.size())
        throw engine::ArgumentOutOfRangeException("button index " + std::to_string(idx));
    return buttons[static_cast<size_t>(idx)].get();
}

}  // namespace plyfold
