#include "ui/SelectableInteractSwitch.h"

#include "engine/scene/GameObject.h"

namespace plyfold {

void SelectableInteractSwitch::OnSwitchCreated() {
    if (!target) target = GetComponent<engine::Selectable>();
}

void SelectableInteractSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    if (target) target->set_interactable(invarse ? currentIdx_ < 1 : currentIdx_ > 0);
}

}  // namespace plyfold
