/*
 * Lets the base switch settle the index, then writes that state's alpha into the graphic's present
 * colour.
 */
#include "ui/GraphicAlphaSwitch.h"

#include "engine/scene/GameObject.h"

namespace plyfold {

void GraphicAlphaSwitch::OnSwitchCreated() { targetGraphic = GetComponent<engine::Graphic>(); }

void GraphicAlphaSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    // Checks the stored index, not idx, since the base may have changed it.
    if (currentIdx_ < 0 || currentIdx_ >= NumOfOptions() || !targetGraphic) return;
    engine::Color c = targetGraphic->color();
    c.a = alphaValues[static_cast<size_t>(currentIdx_)];
    targetGraphic->set_color(c);
}

}  // namespace plyfold
