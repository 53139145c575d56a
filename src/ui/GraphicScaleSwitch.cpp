/*
 * Applies the current state's scale once the base switch has settled the index; a disabled switch
 * changes neither.
 */
#include "ui/GraphicScaleSwitch.h"

#include "engine/scene/Transform.h"

namespace plyfold {

void GraphicScaleSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    if (currentIdx_ < 0 || currentIdx_ >= NumOfOptions() || !targetTransform) return;
    targetTransform->transform().set_localScale(scale[static_cast<size_t>(currentIdx_)]);
}

}  // namespace plyfold
