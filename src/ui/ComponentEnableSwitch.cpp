/*
 * Lets the base switch store the index first, then gives all listed components the same enabled
 * flag.
 */
#include "ui/ComponentEnableSwitch.h"

namespace plyfold {

void ComponentEnableSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    bool on = currentIdx_ >= 0 && (invarse ? currentIdx_ == 0 : currentIdx_ > 0);
    for (auto& ref : targetComponents)
        if (ref) ref->set_enabled(on);
}

}  // namespace plyfold
