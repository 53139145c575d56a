/*
 * Sets the target's enabled flag from the status at the current index; a disabled switch changes
 * nothing.
 */
#include "ui/BehaviourOnOffSwitch.h"

namespace plyfold {

void BehaviourOnOffSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    if (currentIdx_ < 0 || currentIdx_ >= NumOfOptions() || !target) return;
    target->set_enabled(status[static_cast<size_t>(currentIdx_)]);
}

}  // namespace plyfold
