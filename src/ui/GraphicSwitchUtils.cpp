/*
 * Applies values to slots of switches and shows or hides their objects to match.
 */
#include "ui/GraphicSwitchUtils.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace plyfold {

void GraphicSwitchUtils::SetValue(const std::vector<engine::Ref<GraphicSwitch>>& switches, int value, int idx) {
    if (idx < 0 || idx >= static_cast<int>(switches.size())) return;
    GraphicSwitch* sw = switches[static_cast<size_t>(idx)].get();
    // A slot the page does not author is skipped rather than dereferenced.
    if (!sw) return;
    // The upper bound is tested here because Switch would show state 0 for a value that is too
    // large.
    if (value < 0 || value >= sw->NumOfOptions()) {
        sw->gameObject()->SetActive(false);
        return;
    }
    // Activation comes first, so a slot hidden by an earlier value is active again when it takes
    // its state.
    sw->gameObject()->SetActive(true);
    sw->Switch(value);
}

void GraphicSwitchUtils::SetValues(const std::vector<engine::Ref<GraphicSwitch>>& switches,
                                   const std::vector<int>& values) {
    size_t n = std::min(switches.size(), values.size());
    for (size_t i = 0; i < n; ++i) SetValue(switches, values[i], static_cast<int>(i));
}

}  // namespace plyfold
