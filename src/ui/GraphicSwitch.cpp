/*
 * Reduces on/off, stepping and the default at creation to one call of the virtual Switch(int), so
 * a member's override runs for each.
 */
#include "ui/GraphicSwitch.h"

namespace plyfold {

void GraphicSwitch::SetCurrentIndex(int idx) {
    currentIdx_ = idx;
    onSwitch.OnNext(idx);
}

void GraphicSwitch::Switch(bool on) {
    bool state = invarse ? !on : on;
    Switch(state ? 1 : 0);
}

void GraphicSwitch::Switch(int idx) {
    if (!enabled()) return;
    SetCurrentIndex(idx);
    if (currentIdx_ >= NumOfOptions()) SetCurrentIndex(0);
}

void GraphicSwitch::Next() {
    int n = NumOfOptions();
    if (n <= 0) return;
    Switch((currentIdx_ + 1) % n);
}

void GraphicSwitch::Previous() {
    int n = NumOfOptions();
    if (n <= 0) return;
    // The second modulo lifts a negative remainder: with 3 states, index 0 gives -1, then 2.
    Switch(((currentIdx_ - 1) % n + n) % n);
}

void GraphicSwitch::OnCreated() {
    OnSwitchCreated();
    if (defaultIndex != -1) Switch(defaultIndex);
}

}  // namespace plyfold
