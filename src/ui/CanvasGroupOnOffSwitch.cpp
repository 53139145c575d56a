#include "ui/CanvasGroupOnOffSwitch.h"

namespace plyfold {

void CanvasGroupOnOffSwitch::Switch(int idx) {
    CanvasGroupSwitch::Switch(idx);
    // The second pass overrides the one-of-many pass of the base at once.
    bool on = currentIdx_ >= 0 && currentIdx_ < NumOfOptions() && status[static_cast<size_t>(currentIdx_)];
    for (auto& ref : canvasGroups)
        if (engine::CanvasGroup* g = ref.get()) ShowGroup(*g, on);
}

}  // namespace plyfold
