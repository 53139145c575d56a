/*
 * Holds an on/off state that clicks flip, and reapplies it to the graphic on every change of
 * either and on enabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::set_isOn(bool value) {
    if (value == isOn_) return;
    isOn_ = value;
    Show();
    // Raised last, so listeners find state and graphic already updated.
    onValueChanged.Raise(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    Show();
}

void Toggle::set_graphic(Graphic* g) {
    graphic_ = g;
    Show();
}

void Toggle::Show() {
    if (Graphic* g = graphic_.get()) g->set_enabled(isOn_);
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    Show();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    set_isOn(!isOn_);
}

}  // namespace engine
