#include "ui/SwitchOfSwitch.h"

#include "engine/scene/GameObject.h"

namespace plyfold {

void SwitchOfSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    for (size_t i = 0; i < switches.size(); ++i) {
        GraphicSwitch* s = switches[i].get();
        if (s && s != this && static_cast<int>(i) != currentIdx_) s->Switch(invarse);
    }
    if (currentIdx_ >= 0 && currentIdx_ < NumOfOptions())
        if (GraphicSwitch* s = switches[static_cast<size_t>(currentIdx_)].get(); s && s != this) s->Switch(!invarse);
}

void SwitchOfSwitch::FindSwitchesInChildren() {
    switches.clear();
    for (GraphicSwitch* s : gameObject()->GetComponentsInChildren<GraphicSwitch>(false))
        if (s != this) switches.emplace_back(s);
}

}  // namespace plyfold
