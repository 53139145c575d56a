/*
 * Sets each object active by comparing its position with the current index.
 */
#include "ui/SceneObjectSwitch.h"

namespace plyfold {

void SceneObjectSwitch::Switch(int idx) {
    if (enabled()) GraphicSwitch::Switch(idx);
    for (size_t i = 0; i < contents.size(); ++i)
        if (contents[i]) contents[i]->SetActive(static_cast<int>(i) == currentIdx_);
    // Needed for an object listed twice, which a later entry may have turned off.
    if (currentIdx_ >= 0 && currentIdx_ < NumOfOptions() && contents[static_cast<size_t>(currentIdx_)])
        contents[static_cast<size_t>(currentIdx_)]->SetActive(true);
}

}  // namespace plyfold
