/*
 * Applies the current index to all groups in two passes.
 */
#include "ui/SceneObjectGroupSwitch.h"

namespace plyfold {

void SceneObjectGroupSwitch::Switch(int idx) {
    if (enabled()) GraphicSwitch::Switch(idx);
    for (size_t g = 0; g < groupDataList.size(); ++g)
        for (auto& ref : groupDataList[g].contents)
            if (ref) ref->SetActive(static_cast<int>(g) == currentIdx_);
    if (currentIdx_ < 0 || currentIdx_ >= NumOfOptions()) return;
    // An object in groups 0 and 2 is turned off again by group 2 while 0 is current; this pass
    // turns it back on.
    for (auto& ref : groupDataList[static_cast<size_t>(currentIdx_)].contents)
        if (ref) ref->SetActive(true);
}

}  // namespace plyfold
