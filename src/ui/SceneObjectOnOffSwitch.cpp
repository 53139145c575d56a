#include "ui/SceneObjectOnOffSwitch.h"

namespace plyfold {

int SceneObjectOnOffSwitch::NumOfOptions() {
    if (status.size() < 2) status = {false, true};
    return static_cast<int>(status.size());
}

void SceneObjectOnOffSwitch::Switch(int idx) {
    if (enabled()) {
        GraphicSwitch::Switch(idx);
    } else {
        idx = currentIdx_;
    }
    int count = NumOfOptions();
    // Decided on the index passed in: an index outside the table is off.
    bool on = idx >= 0 && idx < count && status[static_cast<size_t>(idx)];
    for (auto& ref : sceneObjects)
        if (ref) ref->SetActive(on != invarse);
}

}  // namespace plyfold
