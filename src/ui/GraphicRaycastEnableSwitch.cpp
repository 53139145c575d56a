/*
 * Applies the current state's flag to the graphic's raycast target after the base switch has
 * settled the index.
 */
#include "ui/GraphicRaycastEnableSwitch.h"

#include "engine/scene/GameObject.h"

namespace plyfold {

void GraphicRaycastEnableSwitch::OnSwitchCreated() {
    // An already assigned graphic is kept; otherwise the one on this object is used.
    if (!targetGraphic) targetGraphic = GetComponent<engine::Graphic>();
}

void GraphicRaycastEnableSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    if (currentIdx_ < 0 || currentIdx_ >= NumOfOptions() || !targetGraphic) return;
    targetGraphic->set_raycastTarget(stats[static_cast<size_t>(currentIdx_)]);
}

}  // namespace plyfold
