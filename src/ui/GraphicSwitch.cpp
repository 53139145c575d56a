#include "ui/GraphicSwitch.h"

namespace plyfold {

void GraphicSwitch::SetCurrentIndex(int idx) {
    currentIdx_ = idx;
    onSwitch.OnNext(idx);
}

void GraphicSwitch::Switch(int idx) {
    if (!enabled()) return;
    SetCurrentIndex(idx);
    if (idx >= NumOfOptions()) SetCurrentIndex(0);
}

}  // namespace plyfold
