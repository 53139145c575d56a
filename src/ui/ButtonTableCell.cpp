/*
 * Gives each button of a cell a listener that raises the click event with the cell's row and the
 * button's index. Setup() and Reset() end the subscriptions of the last showing, while the
 * listeners stay until InitButtons() runs again or the cell is torn down.
 */
#include "ui/ButtonTableCell.h"

#include "engine/core/Exception.h"
#include "engine/ui/Button.h"

#include <string>

namespace plyfold {

void ButtonTableCell::Initialize() { InitButtons(); }

void ButtonTableCell::Setup(ITableViewDataSource* source) {
    DropDisposable();
    UITableCell::Setup(source);
}

void ButtonTableCell::Reset() { DropDisposable(); }

void ButtonTableCell::Teardown() {
    DropDisposable();
    for (auto& [button, token] : listeners_)
        if (engine::Button* b = button.get()) b->onClick.Remove(token);
    listeners_.clear();
}

void ButtonTableCell::DropDisposable() {
    if (!disposable_) return;
    // Moved out of the member first, so that code run by the disposal and asking for Disposable()
    // gets a new group, not the one being ended.
    auto group = std::move(disposable_);
    group->Dispose();
}

engine::rx::CompositeDisposable& ButtonTableCell::Disposable() {
    if (!disposable_) disposable_ = std::make_unique<engine::rx::CompositeDisposable>();
    return *disposable_;
}

void ButtonTableCell::InitButtons() {
    for (auto& [button, token] : listeners_)
        if (engine::Button* b = button.get()) b->onClick.Remove(token);
    listeners_.clear();
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::Button* b = buttons[i].get();
        // An empty slot is skipped but still counts: if slot 1 of three is empty, the last button
        // reports 2.
        if (!b) continue;
        int buttonIndex = static_cast<int>(i);
        listeners_.emplace_back(b, b->onClick.Add([this, buttonIndex] { OnCellButtonClicked(buttonIndex); }));
    }
}

// The row is read at the click and not captured, so a reused cell needs no new listeners.
void ButtonTableCell::OnCellButtonClicked(int buttonIndex) { onButtonClick.Raise(CellIndex, buttonIndex); }

void ButtonTableCell::SetButtonsEnable(bool enable) {
    for (auto& b : buttons)
        if (b) b->set_interactable(enable);
}

engine::Button* ButtonTableCell::GetButton(int idx) const {
    if (idx < 0 || static_cast<size_t>(idx) >= buttons.size())
        throw engine::ArgumentOutOfRangeException("button index " + std::to_string(idx));
    return buttons[static_cast<size_t>(idx)].get();
}

}  // namespace plyfold
