#include "ui/UIElementCellToggle.h"

#include "engine/rx/Factories.h"
#include "engine/ui/Button.h"
#include "ui/GraphicSwitch.h"
#include "ui/UIElementCell.h"

namespace plyfold {

namespace {

GraphicSwitch* SwitchSlot(const engine::Ref<UIElementCell>& cell, int idx) {
    UIElementCell* c = cell.get();
    if (!c || idx < 0 || static_cast<size_t>(idx) >= c->graphicSwitchs.size()) return nullptr;
    return c->graphicSwitchs[static_cast<size_t>(idx)].get();
}

}  // namespace

engine::rx::Observable<bool> UIElementCellToggle::onValueChange() const {
    GraphicSwitch* s = SwitchSlot(cell, toggleSwitchIdx);
    if (!s) return engine::rx::Empty<bool>();
    return s->onSwitch.AsObservable().Select([](const int& idx) { return idx > 0; });
}

bool UIElementCellToggle::IsOn() const {
    GraphicSwitch* s = SwitchSlot(cell, toggleSwitchIdx);
    return s && s->CurrentIndex() > 0;
}

void UIElementCellToggle::SetValue(bool on) {
    if (GraphicSwitch* s = SwitchSlot(cell, toggleSwitchIdx)) s->Switch(on ? 1 : 0);
}

void UIElementCellToggle::Start() {
    UIElementCell* c = cell.get();
    if (!c || toggleButtonIdx < 0 || static_cast<size_t>(toggleButtonIdx) >= c->buttons.size()) return;
    engine::Button* b = c->buttons[static_cast<size_t>(toggleButtonIdx)].get();
    if (!b) return;
    listened_ = b;
    token_ = b->onClick.Add([this] {
        // The next state, wrapping to 0 past the last. The wrap is taken here: switching past the
        // end would first report the index beyond it (read as on) and only then 0.
        if (GraphicSwitch* s = SwitchSlot(cell, toggleSwitchIdx)) {
            const int next = s->CurrentIndex() + 1;
            s->Switch(next >= s->NumOfOptions() ? 0 : next);
        }
    });
}

void UIElementCellToggle::Teardown() {
    if (engine::Button* b = listened_.get()) b->onClick.Remove(token_);
}

}  // namespace plyfold
