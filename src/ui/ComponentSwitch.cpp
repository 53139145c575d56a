/*
 * Stores the index through the base switch, then sets the unselected components before the
 * selected one.
 */
#include "ui/ComponentSwitch.h"

namespace plyfold {

void ComponentSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    for (size_t i = 0; i < targetComponents.size(); ++i)
        if (static_cast<int>(i) != currentIdx_ && targetComponents[i]) targetComponents[i]->set_enabled(invarse);
    // Done last so that a component listed twice ends up selected; an index out of range selects
    // none.
    if (currentIdx_ >= 0 && currentIdx_ < NumOfOptions() && targetComponents[static_cast<size_t>(currentIdx_)])
        targetComponents[static_cast<size_t>(currentIdx_)]->set_enabled(!invarse);
}

}  // namespace plyfold
