/*
 * Lets the base settle the index, then writes that state's size to the target rectangle.
 */
#include "ui/GraphicSizeSwitch.h"

namespace plyfold {

void GraphicSizeSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    if (currentIdx_ < 0 || currentIdx_ >= NumOfOptions() || !targetTransform) return;
    targetTransform->set_sizeDelta(sizes[static_cast<size_t>(currentIdx_)]);
}

}  // namespace plyfold
