#pragma once

#include "engine/scene/Ref.h"
#include "ui/GraphicSwitch.h"

#include <vector>

namespace plyfold {

// Sets every child switch to the index passed in (mirrored per child with `invarse`); each child
// applies its own index rule. The children follow also while the combo itself is disabled.
class GraphicSwitchCombo : public GraphicSwitch {
public:
    std::vector<engine::Ref<GraphicSwitch>> switches;

    std::vector<engine::Ref<GraphicSwitch>>& Switches() { return switches; }
    // The largest count among the children.
    int NumOfOptions() override;
    using GraphicSwitch::Switch;
    void Switch(int idx) override;
    // Authoring: every switch on this object and its active descendants, without this one.
    void FindSwitchesInChildren();

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("switches", switches);
    }
};

}  // namespace plyfold
