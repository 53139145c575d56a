/*
 * Passes one index on to a list of other switches, while its own index and event follow the base
 * rule.
 */
#include "ui/GraphicSwitchCombo.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace plyfold {

int GraphicSwitchCombo::NumOfOptions() {
    int n = 0;
    for (auto& s : switches)
        if (s) n = std::max(n, s->NumOfOptions());
    return n;
}

void GraphicSwitchCombo::Switch(int idx) {
    if (enabled()) GraphicSwitch::Switch(idx);
    for (auto& ref : switches) {
        GraphicSwitch* s = ref.get();
        if (!s || s == this) continue;
        // Mirrors the raw idx against the child's own count: with 3 states, 0 becomes 2 and 3
        // becomes -1.
        s->Switch(invarse ? s->NumOfOptions() - 1 - idx : idx);
    }
}

void GraphicSwitchCombo::FindSwitchesInChildren() {
    switches.clear();
    for (GraphicSwitch* s : gameObject()->GetComponentsInChildren<GraphicSwitch>(false))
        if (s != this) switches.emplace_back(s);
}

}  // namespace plyfold
